#include <gtest/gtest.h>

#include "analysis/Ranking.h"

namespace vlq {
namespace {

TEST(Ranking, HeaviestFirstEqualWeightsShareARankInColumnOrder) {
  struct Case {
    const char* name;
    std::vector<double> weights;
    std::vector<RankedPlace> places;  // (index, rank), in display order
  };
  const Case cases[] = {
      {"none", {}, {}},
      {"by weight", {21, 81, 72}, {{1, 1}, {2, 2}, {0, 3}}},
      // Both show the relative weight 0.012: the rounded figure does not tie them.
      {"13.5 and 13.2", {13.2, 13.5}, {{1, 1}, {0, 2}}},
      {"an exact tie keeps column order, the next rank skips",
       {3, 15, 9, 15, 1},
       {{1, 1}, {3, 1}, {2, 3}, {0, 4}, {4, 5}}},
      {"all equal", {0, 0, 0}, {{0, 1}, {1, 1}, {2, 1}}},
      // Equal as the sheet writes them: the last bits of a sum are not a weight.
      {"arithmetic noise is no difference", {0.1 + 0.2, 0.3}, {{0, 1}, {1, 1}}},
      {"a difference the sheet shows is one", {274.0000000001, 274}, {{0, 1}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rankByWeight(c.weights), c.places);
  }
}

}  // namespace
}  // namespace vlq
