#pragma once
// What one evaluation chart shows: a title and four named points.

#include <array>
#include <string>

namespace vlq {

struct ChartPoint {
  std::string name;
  double value = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct Chart {
  std::string title;
  std::array<ChartPoint, 4> points;
};

}  // namespace vlq
