#pragma once
// Analysis > Ranking robustness: how firmly the technical ranking holds when
// the importances are rough guesses, or when a strong relationship counts 5
// instead of 9. Works on copies of the inputs with the calculator's own
// technical-weight rules, so its current ranking is the one the sheet shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Texts.h"
#include "sheet/Calculator.h"
#include "sheet/Regions.h"

namespace vlq {

struct RobustnessOptions {
  int trials = 2000;
  // Fixed, so that the same document always shows the same figures.
  std::uint64_t seed = 0x5EED2026;
  double spread = 1.0;  // how far an importance may move either way
};

struct RankingRow {
  int requirement = 0;  // technical requirement j, 1..20
  std::string name;
  double relativeWeight = 0;  // as the sheet shows it
  int rank = 0;               // 1 is the heaviest by absolute weight; equal weights share a rank
  int topThreeCount = 0;      // trials in which it ranked 1..3
  int rankLow = 0;            // 5th percentile of its rank over the trials
  int rankHigh = 0;           // 95th percentile
  int rankOtherScale = 0;     // its rank when a strong relationship counts 5
  bool operator==(const RankingRow&) const = default;
};

struct RankingRobustness {
  // The requirements that have a name or a weight, ranked as every ranking is.
  std::vector<RankingRow> rows;
  bool hasWeights = false;  // some requirement weighs more than 0
  int trials = 0;
  int topThreeKept = 0;  // trials whose top 3 are the requirements ranked 1..3 now
  // The two requirements (as row indices, the higher ranked first) that change
  // places most often, with at least one of them in the top 3; -1 when none do.
  int swapHigher = -1;
  int swapLower = -1;
  int swapCount = 0;
  // Counting 9 as 5 gives the requirements ranked 1..3 other ranks.
  bool otherScaleReordersTop = false;
  bool operator==(const RankingRobustness&) const = default;
};

// A small seeded generator that gives the same numbers on every platform.
class RobustnessRandom {
 public:
  explicit RobustnessRandom(std::uint64_t seed) : state_(seed) {}
  // Uniform in [0, 1).
  double next();

 private:
  std::uint64_t state_;
};

// Each importance drawn uniformly from the part of [I - spread, I + spread]
// that lies in (0, 10]; an empty (zero) importance stays empty.
void perturbImportances(std::array<double, region::kCustomerCount + 1>& importance, double spread,
                        RobustnessRandom& random);

// Ranks of `weights` among `requirements` (1-based indices), by the program's
// one ranking rule (analysis/Ranking): 1 plus the number that weigh more.
std::vector<int> rankOf(const std::array<double, region::kTechnicalCount + 1>& weights,
                        const std::vector<int>& requirements);

// `names[j]` is technical requirement j's name.
RankingRobustness analyseRanking(const MatrixInputs& inputs,
                                 const std::array<std::string, region::kTechnicalCount + 1>& names,
                                 const RobustnessOptions& options = {});

// What the window and the report show, in one language.
struct RobustnessSection {
  std::string title;
  std::string verdict;
  std::vector<std::string> headings;           // one per column
  std::vector<std::vector<std::string>> rows;  // rank, name, weight, top 3, range, 1-3-5 rank
  std::string note;                            // how the figures were made
};

RobustnessSection robustnessSection(const RankingRobustness& result, Language language);
std::string robustnessVerdict(const RankingRobustness& result, Language language);
// A requirement's name, or while it has none, "Technical requirement j".
std::string rowName(const RankingRow& row, Language language);

}  // namespace vlq
