#include "analysis/Ranking.h"

#include <algorithm>

#include "sheet/Number.h"

namespace vlq {

std::vector<RankedPlace> rankByWeight(const std::vector<double>& weights) {
  // Compared as written: the report reads its weights back from the cells,
  // the analyses compute them afresh, and both must give one answer.
  std::vector<double> held;
  held.reserve(weights.size());
  for (double w : weights) held.push_back(readNumber(writeNumber(w)));
  std::vector<RankedPlace> places(weights.size());
  for (std::size_t n = 0; n < places.size(); ++n) places[n].index = static_cast<int>(n);
  std::stable_sort(places.begin(), places.end(),
                   [&](const RankedPlace& a, const RankedPlace& b) { return held[a.index] > held[b.index]; });
  for (std::size_t n = 0; n < places.size(); ++n) {
    const bool tied = n > 0 && held[places[n].index] == held[places[n - 1].index];
    places[n].rank = tied ? places[n - 1].rank : static_cast<int>(n) + 1;
  }
  return places;
}

}  // namespace vlq
