#pragma once
// Importance by pairwise comparison: the customer requirements are compared two
// at a time on the 1/9..9 scale, and the weights that agree best with those
// judgements (the principal eigenvector of the comparison matrix) become their
// importances. Requirements are numbered 1..15 as in the sheet: requirement n
// is customer row n + 6.

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlq {

// How much more important requirement i is than requirement j (i < j), as a
// step on the scale so that it is held exactly: 0 is "equal", +k means i is
// k + 1 times as important as j, -k means j is k + 1 times as important as i.
struct Judgement {
  static constexpr int kMaxStep = 8;
  int step = 0;  // -kMaxStep..kMaxStep

  // i is `k` times as important as j, k in 1..9.
  static constexpr Judgement times(int k) { return {k - 1}; }
  // i is 1/k as important as j, k in 1..9.
  static constexpr Judgement fraction(int k) { return {1 - k}; }

  constexpr bool valid() const { return step >= -kMaxStep && step <= kMaxStep; }
  // The same comparison seen from j: 3 becomes 1/3.
  constexpr Judgement reversed() const { return {-step}; }
  // a_ij: 1..9 or 1/2..1/9.
  double ratio() const;

  auto operator<=>(const Judgement&) const = default;
};

// The file form: "1".."9" and "1/2".."1/9". Anything else, blanks included, is no judgement.
std::optional<Judgement> parseJudgement(std::string_view text);
std::string judgementText(Judgement judgement);

// A pair of requirement numbers, first < second, both in 1..15.
using RequirementPair = std::pair<int, int>;

constexpr int kPairwiseRequirementCount = 15;

// The INI key of a pair: "P3_12". Parsing accepts only that form with
// 1 <= i < j <= 15 and no leading zeros; the "P" in either case, since keys
// in the project file match without regard to case.
std::string pairKey(RequirementPair pair);
std::optional<RequirementPair> parsePairKey(std::string_view key);

// The judgements given so far; a pair without one is simply absent.
class PairwiseJudgements {
 public:
  // A pair may be given either way round: (j, i) stores the reversed
  // judgement under (i, j). False, and nothing stored, for a pair that is not
  // two different numbers in 1..15 or for a step outside the scale.
  bool set(int i, int j, Judgement judgement);
  void clear(int i, int j);
  // The judgement of i against j, reversed when the pair is asked for as (j, i).
  std::optional<Judgement> get(int i, int j) const;

  // Drops every pair that involves requirement n: its row was cleared.
  void removeRequirement(int n);
  // Requirement `deleted` was deleted and the ones below it moved up a row:
  // drops its pairs and renumbers every requirement above `deleted` to one less.
  void removeRequirementAndShift(int deleted);

  const std::map<RequirementPair, Judgement>& pairs() const { return pairs_; }
  bool empty() const { return pairs_.empty(); }
  bool operator==(const PairwiseJudgements&) const = default;

 private:
  std::map<RequirementPair, Judgement> pairs_;
};

// A given judgement that the weights contradict, as the UI names it.
struct PairDisagreement {
  RequirementPair pair;     // (i, j), i < j
  Judgement given;          // the judgement of i against j
  double impliedRatio = 0;  // w_i / w_j
  double logError = 0;      // |ln(given ratio) - ln(w_i / w_j)|
  bool operator==(const PairDisagreement&) const = default;
};

enum class PairwiseStatus {
  Solved,
  TooFew,        // fewer than two requirements take part
  Disconnected,  // some requirements are not linked to the others by judgements
};

struct PairwiseResult {
  PairwiseStatus status = PairwiseStatus::TooFew;
  // The requirements that took part, in the caller's order (numbers outside
  // 1..15 and repeats left out). Every per-requirement vector below follows it.
  std::vector<int> requirements;

  // The groups of requirements linked to each other by judgements, the
  // largest first (on a tie, the one holding the earlier requirement first);
  // members in the caller's order. A single group when solved.
  std::vector<std::vector<int>> components;
  // Every requirement outside the first group: the ones that still need a
  // comparison with the rest. Empty unless status is Disconnected.
  std::vector<int> unconnected;

  // The rest is filled only when solved.
  std::vector<double> weights;  // sum 1
  // Scaled so the largest is 10, one decimal, never below 0.1; the text is
  // what goes into the importance column ("10", "6.3", "0.1").
  std::vector<double> importances;
  std::vector<std::string> importanceTexts;
  int pairCount = 0;     // pairs among the requirements, judged or not
  int missingPairs = 0;  // pairs among the requirements without a judgement
  double lambdaMax = 0;
  double consistencyIndex = 0;  // (lambdaMax - n) / (n - 1)
  double consistencyRatio = 0;  // CI / RI(n); 0 for n <= 2
  bool consistent = false;      // CR < 0.10
  // Up to three judgements the weights disagree with most, the worst first.
  std::vector<PairDisagreement> worstPairs;
};

// Saaty's random index for n requirements (0 for n <= 2 and outside 1..15).
double randomIndex(int n);

// Weights from the judgements among `requirements`. A complete set of
// judgements gives the principal eigenvector of the comparison matrix; an
// incomplete but connected one is completed by Harker's method.
PairwiseResult solvePairwise(const std::vector<int>& requirements, const PairwiseJudgements& judgements);

}  // namespace vlq
