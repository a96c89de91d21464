#pragma once
// The one rule by which the program ranks requirements, wherever a ranking is
// shown or written: the report's tables, the CSV, the ranking robustness
// window and its trials, and the order of the next phase.

#include <vector>

namespace vlq {

struct RankedPlace {
  int index = 0;  // position in the weights given
  int rank = 0;   // 1 plus the number of requirements that weigh more
  bool operator==(const RankedPlace&) const = default;
};

// Heaviest first by the weight in full: the absolute weight, never a rounded
// figure (13.5 and 13.2 both show the relative weight 0.012 and still rank
// apart). Only weights that are equal share a rank; those are listed in the
// order given, which is column order. Weights are compared to the 13
// significant digits the sheet writes a number with: the digits past them are
// arithmetic noise, so 0.1 + 0.2 weighs as 0.3.
std::vector<RankedPlace> rankByWeight(const std::vector<double>& weights);

}  // namespace vlq
