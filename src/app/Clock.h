#pragma once
// The two time sources of the program, replaceable in tests.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace vlq {

struct Clock {
  std::function<std::uint32_t()> tick;  // milliseconds since some fixed start
  std::function<std::tm()> localTime;
  static Clock system();
};

// Status pane 3: year/month/day without leading zeros, two blanks, hh:mm:ss.
std::string clockText(const std::tm& time);

}  // namespace vlq
