#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Pairwise.h"
#include "sheet/Number.h"

namespace vlq {
namespace {

// A full comparison matrix as it is printed, one row of "1/3"-style entries
// per line; only the upper triangle is read, the rest is its reciprocal.
PairwiseJudgements fromRows(const std::vector<std::string>& rows) {
  PairwiseJudgements judgements;
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
    std::istringstream in(rows[i - 1]);
    std::string entry;
    for (int j = 1; in >> entry; ++j) {
      if (j > i) {
        EXPECT_TRUE(judgements.set(i, j, parseJudgement(entry).value())) << entry;
      }
    }
  }
  return judgements;
}

// The judgements that agree exactly with whole-number weights whose ratios
// are all on the scale; `linked` says which pairs are given (all when empty).
PairwiseJudgements consistentWith(const std::vector<int>& requirements, const std::vector<int>& weights,
                                  const std::vector<RequirementPair>& linked = {}) {
  PairwiseJudgements judgements;
  for (std::size_t a = 0; a < requirements.size(); ++a)
    for (std::size_t b = a + 1; b < requirements.size(); ++b) {
      const int i = requirements[a];
      const int j = requirements[b];
      if (!linked.empty() && std::find(linked.begin(), linked.end(), RequirementPair{i, j}) == linked.end()) continue;
      const int wi = weights[a];
      const int wj = weights[b];
      EXPECT_TRUE(wi % wj == 0 || wj % wi == 0);
      judgements.set(i, j, wi >= wj ? Judgement::times(wi / wj) : Judgement::fraction(wj / wi));
    }
  return judgements;
}

std::vector<double> normalised(const std::vector<int>& weights) {
  double sum = 0;
  for (int w : weights) sum += w;
  std::vector<double> result;
  for (int w : weights) result.push_back(w / sum);
  return result;
}

TEST(PairwiseText, JudgementsReadAndWriteTheFileForm) {
  const struct {
    const char* text;
    int step;
    double ratio;
  } valid[] = {{"1", 0, 1.0},    {"2", 1, 2.0},        {"9", 8, 9.0},
               {"1/2", -1, 0.5}, {"1/3", -2, 1.0 / 3}, {"1/9", -8, 1.0 / 9}};
  for (const auto& c : valid) {
    const std::optional<Judgement> parsed = parseJudgement(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->step, c.step) << c.text;
    EXPECT_DOUBLE_EQ(parsed->ratio(), c.ratio) << c.text;
    EXPECT_EQ(judgementText(*parsed), c.text);
  }
  // Every step writes a text that reads back as itself.
  for (int step = -Judgement::kMaxStep; step <= Judgement::kMaxStep; ++step)
    EXPECT_EQ(parseJudgement(judgementText({step})), Judgement{step}) << step;
  for (const char* text : {"0", "10", "1/1", "2/3", " 3", "3 ", "", "1/10", "abc", "1/", "/3", "1/0", "-2", "+3"})
    EXPECT_FALSE(parseJudgement(text)) << '"' << text << '"';
}

TEST(PairwiseText, PairKeys) {
  EXPECT_EQ(pairKey({3, 12}), "P3_12");
  EXPECT_EQ(pairKey({1, 2}), "P1_2");
  const struct {
    const char* key;
    std::optional<RequirementPair> pair;
  } cases[] = {
      {"P3_12", RequirementPair{3, 12}},
      {"P1_15", RequirementPair{1, 15}},
      {"P14_15", RequirementPair{14, 15}},
      // Keys in the project file match without regard to case.
      {"p3_12", RequirementPair{3, 12}},
      {"P12_3", std::nullopt},
      {"P3_3", std::nullopt},
      {"P0_3", std::nullopt},
      {"P3_16", std::nullopt},
      {"P03_12", std::nullopt},
      {"P3_012", std::nullopt},
      {"P3_12 ", std::nullopt},
      {"P3_12x", std::nullopt},
      {"P3-12", std::nullopt},
      {"P3__12", std::nullopt},
      {"P_12", std::nullopt},
      {"P3_", std::nullopt},
      {"Q3_12", std::nullopt},
      {"P+3_12", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parsePairKey(c.key), c.pair) << c.key;
}

TEST(PairwiseJudgementsTest, APairReadsTheSameFromEitherSide) {
  PairwiseJudgements judgements;
  EXPECT_TRUE(judgements.set(5, 2, Judgement::times(3)));  // 5 is 3 times as important as 2
  EXPECT_EQ(judgements.pairs().begin()->first, (RequirementPair{2, 5}));
  EXPECT_EQ(judgements.get(2, 5), Judgement::fraction(3));
  EXPECT_EQ(judgements.get(5, 2), Judgement::times(3));
  EXPECT_FALSE(judgements.get(2, 6));
  for (auto [i, j] : {std::pair{3, 3}, {0, 2}, {2, 16}})
    EXPECT_FALSE(judgements.set(i, j, Judgement::times(2))) << i << "," << j;
  EXPECT_FALSE(judgements.set(1, 2, Judgement{9}));
  EXPECT_EQ(judgements.pairs().size(), 1u);
  judgements.clear(5, 2);
  EXPECT_TRUE(judgements.empty());
}

TEST(PairwiseJudgementsTest, ClearingAndDeletingARequirement) {
  PairwiseJudgements start;
  start.set(1, 2, Judgement::times(2));
  start.set(1, 4, Judgement::times(4));
  start.set(2, 4, Judgement::fraction(5));
  start.set(3, 4, Judgement::times(6));
  start.set(4, 15, Judgement::times(7));
  start.set(5, 15, Judgement::fraction(8));

  PairwiseJudgements cleared = start;
  cleared.removeRequirement(4);
  PairwiseJudgements expected;
  expected.set(1, 2, Judgement::times(2));
  expected.set(5, 15, Judgement::fraction(8));
  EXPECT_EQ(cleared, expected);

  // Deleting 3 moves 4..15 up one row; 1 and 2 stay where they are.
  PairwiseJudgements deleted = start;
  deleted.removeRequirementAndShift(3);
  expected = {};
  expected.set(1, 2, Judgement::times(2));
  expected.set(1, 3, Judgement::times(4));
  expected.set(2, 3, Judgement::fraction(5));
  expected.set(3, 14, Judgement::times(7));
  expected.set(4, 14, Judgement::fraction(8));
  EXPECT_EQ(deleted, expected);

  // Deleting the last requirement renumbers nothing.
  deleted = start;
  deleted.removeRequirementAndShift(15);
  cleared = start;
  cleared.removeRequirement(15);
  EXPECT_EQ(deleted, cleared);
}

// Worked examples from Saaty's papers. The weights and lambda_max are the
// published ones to three decimals (the wealth example prints lambda_max as
// 7.61); where a paper prints no CR, it is CI / RI from the same figures.
TEST(PairwiseSolve, PublishedExamples) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    std::vector<double> weights;
    double lambdaMax;
    double consistencyRatio;
  } cases[] = {
      // "A scaling method for priorities in hierarchical structures", J. Math.
      // Psychology 15 (1977): relative wealth of seven nations.
      {"wealth of nations",
       {"1 4 9 6 6 5 5", "1/4 1 7 5 5 3 4", "1/9 1/7 1 1/5 1/5 1/7 1/5", "1/6 1/5 5 1 1 1/3 1/3",
        "1/6 1/5 5 1 1 1/3 1/3", "1/5 1/3 7 3 3 1 2", "1/5 1/4 5 3 3 1/2 1"},
       {0.427, 0.230, 0.021, 0.052, 0.052, 0.123, 0.094},
       7.608,
       0.077},
      // "How to make a decision: the analytic hierarchy process", EJOR 48
      // (1990): a family's criteria for buying a house; lambda_max 9.669, CR 0.169.
      {"criteria for a house",
       {"1 5 3 7 6 6 1/3 1/4", "1/5 1 1/3 5 3 3 1/5 1/7", "1/3 3 1 6 3 4 6 1/5", "1/7 1/5 1/6 1 1/3 1/4 1/7 1/8",
        "1/6 1/3 1/3 3 1 1/2 1/5 1/6", "1/6 1/3 1/4 4 2 1 1/5 1/6", "3 5 1/6 7 5 5 1 1/2", "4 7 5 8 6 6 2 1"},
       {0.173, 0.054, 0.188, 0.018, 0.031, 0.036, 0.167, 0.333},
       9.669,
       0.169},
      // "Decision making with the analytic hierarchy process", Int. J. Services
      // Sciences 1 (2008): drink consumption in the US; CR 0.022.
      {"drink consumption",
       {"1 9 5 2 1 1 1/2", "1/9 1 1/3 1/9 1/9 1/9 1/9", "1/5 3 1 1/3 1/4 1/3 1/9", "1/2 9 3 1 1/2 1 1/3",
        "1 9 4 2 1 2 1/2", "1 9 3 1 1/2 1 1/3", "2 9 9 3 2 3 1"},
       {0.177, 0.019, 0.042, 0.116, 0.190, 0.129, 0.327},
       7.177,
       0.022},
  };
  for (const auto& c : cases) {
    std::vector<int> requirements;
    for (int i = 1; i <= static_cast<int>(c.rows.size()); ++i) requirements.push_back(i);
    const PairwiseResult result = solvePairwise(requirements, fromRows(c.rows));
    ASSERT_EQ(result.status, PairwiseStatus::Solved) << c.name;
    ASSERT_EQ(result.weights.size(), c.weights.size()) << c.name;
    for (std::size_t k = 0; k < c.weights.size(); ++k)
      EXPECT_DOUBLE_EQ(Round3(result.weights[k]), c.weights[k]) << c.name << " weight " << k + 1;
    EXPECT_DOUBLE_EQ(Round3(result.lambdaMax), c.lambdaMax) << c.name;
    EXPECT_DOUBLE_EQ(Round3(result.consistencyRatio), c.consistencyRatio) << c.name;
    EXPECT_EQ(result.consistent, c.consistencyRatio < 0.1) << c.name;
    EXPECT_EQ(result.missingPairs, 0) << c.name;
  }
}

// Judgements that agree with each other give back the weights they came from,
// complete or not, with CR 0 and nothing to point at.
TEST(PairwiseSolve, ConsistentJudgementsGiveTheirWeightsExactly) {
  std::vector<int> all15;
  std::vector<int> weights15;
  for (int i = 1; i <= 15; ++i) {
    all15.push_back(i);
    weights15.push_back(8 >> ((i - 1) % 4));
  }
  const struct {
    const char* name;
    std::vector<int> requirements;
    std::vector<int> weights;
    std::vector<RequirementPair> linked;  // all pairs when empty
    int missingPairs;
  } cases[] = {
      {"two requirements", {1, 2}, {3, 1}, {}, 0},
      {"all equal", {1, 2, 3, 4}, {1, 1, 1, 1}, {}, 0},
      {"one dominant", {1, 2, 3, 4}, {9, 1, 1, 1}, {}, 0},
      {"halving", {1, 2, 3, 4}, {8, 4, 2, 1}, {}, 0},
      // The caller's order, not the numbers' order, sets the order of the weights.
      {"scattered numbers", {12, 3, 9}, {1, 4, 2}, {}, 0},
      {"fifteen, complete", all15, weights15, {}, 0},
      // Harker's completion reproduces consistent weights from a spanning set.
      {"chain", {1, 2, 3, 4}, {8, 4, 2, 1}, {{1, 2}, {2, 3}, {3, 4}}, 3},
      {"star", {2, 5, 7, 11}, {1, 6, 2, 3}, {{2, 5}, {2, 7}, {2, 11}}, 3},
      {"fifteen, chain",
       all15,
       weights15,
       {{1, 2},
        {2, 3},
        {3, 4},
        {4, 5},
        {5, 6},
        {6, 7},
        {7, 8},
        {8, 9},
        {9, 10},
        {10, 11},
        {11, 12},
        {12, 13},
        {13, 14},
        {14, 15}},
       91},
  };
  for (const auto& c : cases) {
    const PairwiseResult result = solvePairwise(c.requirements, consistentWith(c.requirements, c.weights, c.linked));
    ASSERT_EQ(result.status, PairwiseStatus::Solved) << c.name;
    EXPECT_EQ(result.requirements, c.requirements) << c.name;
    const std::vector<double> expected = normalised(c.weights);
    ASSERT_EQ(result.weights.size(), expected.size()) << c.name;
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(result.weights[k], expected[k], 1e-9) << c.name;
    EXPECT_NEAR(result.lambdaMax, static_cast<double>(c.requirements.size()), 1e-9) << c.name;
    EXPECT_NEAR(result.consistencyRatio, 0.0, 1e-9) << c.name;
    // Round-off never makes it negative: it would print as "-0.000".
    EXPECT_GE(result.consistencyRatio, 0.0) << c.name;
    EXPECT_TRUE(result.consistent) << c.name;
    const int n = static_cast<int>(c.requirements.size());
    EXPECT_EQ(result.pairCount, n * (n - 1) / 2) << c.name;
    EXPECT_EQ(result.missingPairs, c.missingPairs) << c.name;
    EXPECT_TRUE(result.worstPairs.empty()) << c.name;
    EXPECT_TRUE(result.unconnected.empty()) << c.name;
  }
}

TEST(PairwiseSolve, ImportancesScaleTheLargestToTen) {
  // Wealth example: weights .427 .230 .021 .052 .052 .123 .094.
  const PairwiseResult wealth =
      solvePairwise({1, 2, 3, 4, 5, 6, 7},
                    fromRows({"1 4 9 6 6 5 5", "1/4 1 7 5 5 3 4", "1/9 1/7 1 1/5 1/5 1/7 1/5", "1/6 1/5 5 1 1 1/3 1/3",
                              "1/6 1/5 5 1 1 1/3 1/3", "1/5 1/3 7 3 3 1 2", "1/5 1/4 5 3 3 1/2 1"}));
  EXPECT_EQ(wealth.importanceTexts, (std::vector<std::string>{"10", "5.4", "0.5", "1.2", "1.2", "2.9", "2.2"}));
  EXPECT_EQ(wealth.importances, (std::vector<double>{10, 5.4, 0.5, 1.2, 1.2, 2.9, 2.2}));

  // 9 times over three steps: 10, 1.1, 0.12 and 0.014, the last two held at 0.1.
  PairwiseJudgements steep;
  for (int i = 1; i <= 3; ++i) steep.set(i, i + 1, Judgement::times(9));
  const PairwiseResult result = solvePairwise({1, 2, 3, 4}, steep);
  EXPECT_EQ(result.importanceTexts, (std::vector<std::string>{"10", "1.1", "0.1", "0.1"}));
  EXPECT_EQ(result.importances, (std::vector<double>{10, 1.1, 0.1, 0.1}));
}

TEST(PairwiseSolve, ACycleIsAsInconsistentAsItGets) {
  // 1 over 2, 2 over 3 and 3 over 1, each 9 times.
  PairwiseJudgements cycle;
  cycle.set(1, 2, Judgement::times(9));
  cycle.set(2, 3, Judgement::times(9));
  cycle.set(3, 1, Judgement::times(9));
  const PairwiseResult result = solvePairwise({1, 2, 3}, cycle);
  ASSERT_EQ(result.status, PairwiseStatus::Solved);
  for (double w : result.weights) EXPECT_NEAR(w, 1.0 / 3, 1e-12);
  // lambda_max = 1 + 9 + 1/9; CI = 3.556; CR = CI / 0.58.
  EXPECT_NEAR(result.lambdaMax, 1 + 9 + 1.0 / 9, 1e-9);
  EXPECT_DOUBLE_EQ(Round3(result.consistencyRatio), 6.130);
  EXPECT_FALSE(result.consistent);
  // Equal errors keep the pairs' order.
  const std::vector<RequirementPair> pairs = {{1, 2}, {1, 3}, {2, 3}};
  const std::vector<Judgement> given = {Judgement::times(9), Judgement::fraction(9), Judgement::times(9)};
  ASSERT_EQ(result.worstPairs.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(result.worstPairs[k].pair, pairs[k]);
    EXPECT_EQ(result.worstPairs[k].given, given[k]);
    EXPECT_NEAR(result.worstPairs[k].impliedRatio, 1.0, 1e-9);
    EXPECT_NEAR(result.worstPairs[k].logError, std::log(9.0), 1e-9);
  }
}

// The house example from above, complete and then without two judgements
// (size against financing, neighbourhood against condition). The figures of
// the worst pairs and of the incomplete set were worked out once with a plain
// Python power iteration on the same (Harker) matrices, not taken from a paper.
TEST(PairwiseSolve, WorstPairsAndHarkersCompletion) {
  const std::vector<int> requirements = {1, 2, 3, 4, 5, 6, 7, 8};
  PairwiseJudgements house = fromRows({"1 5 3 7 6 6 1/3 1/4", "1/5 1 1/3 5 3 3 1/5 1/7", "1/3 3 1 6 3 4 6 1/5",
                                       "1/7 1/5 1/6 1 1/3 1/4 1/7 1/8", "1/6 1/3 1/3 3 1 1/2 1/5 1/6",
                                       "1/6 1/3 1/4 4 2 1 1/5 1/6", "3 5 1/6 7 5 5 1 1/2", "4 7 5 8 6 6 2 1"});
  const struct {
    RequirementPair pair;
    Judgement given;
    double implied;
    double logError;
  } worstComplete[] = {{{3, 7}, Judgement::times(6), 1.1275, 1.6717},
                       {{1, 3}, Judgement::times(3), 0.9198, 1.1822},
                       {{1, 7}, Judgement::fraction(3), 1.0371, 1.1350}};
  PairwiseResult result = solvePairwise(requirements, house);
  ASSERT_EQ(result.worstPairs.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(result.worstPairs[k].pair, worstComplete[k].pair) << k;
    EXPECT_EQ(result.worstPairs[k].given, worstComplete[k].given) << k;
    EXPECT_NEAR(result.worstPairs[k].impliedRatio, worstComplete[k].implied, 5e-5) << k;
    EXPECT_NEAR(result.worstPairs[k].logError, worstComplete[k].logError, 5e-5) << k;
  }

  house.clear(1, 8);
  house.clear(3, 7);
  result = solvePairwise(requirements, house);
  ASSERT_EQ(result.status, PairwiseStatus::Solved);
  EXPECT_EQ(result.missingPairs, 2);
  const std::vector<double> weights = {0.195, 0.064, 0.105, 0.020, 0.035, 0.042, 0.234, 0.306};
  for (std::size_t k = 0; k < weights.size(); ++k) EXPECT_DOUBLE_EQ(Round3(result.weights[k]), weights[k]) << k;
  EXPECT_DOUBLE_EQ(Round3(result.lambdaMax), 8.727);
  EXPECT_DOUBLE_EQ(Round3(result.consistencyIndex), 0.104);
  EXPECT_DOUBLE_EQ(Round3(result.consistencyRatio), 0.074);
  EXPECT_TRUE(result.consistent);
  // Pairs without a judgement are never named.
  ASSERT_EQ(result.worstPairs.size(), 3u);
  EXPECT_EQ(result.worstPairs[0].pair, (RequirementPair{1, 7}));
  EXPECT_EQ(result.worstPairs[1].pair, (RequirementPair{2, 6}));
  EXPECT_EQ(result.worstPairs[2].pair, (RequirementPair{4, 8}));
}

TEST(PairwiseSolve, WithoutALinkToEveryRequirementThereAreNoWeights) {
  const struct {
    const char* name;
    std::vector<int> requirements;
    std::vector<RequirementPair> linked;
    PairwiseStatus status;
    std::vector<std::vector<int>> components;
    std::vector<int> unconnected;
  } cases[] = {
      {"none", {}, {}, PairwiseStatus::TooFew, {}, {}},
      {"one", {4}, {}, PairwiseStatus::TooFew, {{4}}, {}},
      {"two, not compared", {1, 2}, {}, PairwiseStatus::Disconnected, {{1}, {2}}, {2}},
      // The largest group stays; the rest need a comparison.
      {"one left out", {1, 2, 3, 4}, {{2, 3}, {3, 4}}, PairwiseStatus::Disconnected, {{2, 3, 4}, {1}}, {1}},
      // Between groups of one size, the one with the earlier requirement stays.
      {"two halves", {5, 1, 2, 6, 9}, {{1, 2}, {5, 6}}, PairwiseStatus::Disconnected, {{5, 6}, {1, 2}, {9}}, {1, 2, 9}},
      // A judgement with a requirement outside the list links nothing.
      {"linked through an outsider", {1, 2}, {{1, 3}, {2, 3}}, PairwiseStatus::Disconnected, {{1}, {2}}, {2}},
  };
  for (const auto& c : cases) {
    PairwiseJudgements judgements;
    for (auto [i, j] : c.linked) judgements.set(i, j, Judgement::times(2));
    const PairwiseResult result = solvePairwise(c.requirements, judgements);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.components, c.components) << c.name;
    EXPECT_EQ(result.unconnected, c.unconnected) << c.name;
    EXPECT_TRUE(result.weights.empty()) << c.name;
    EXPECT_TRUE(result.importanceTexts.empty()) << c.name;
    EXPECT_TRUE(result.worstPairs.empty()) << c.name;
  }
}

TEST(PairwiseSolve, RandomIndices) {
  const double expected[] = {0, 0, 0.58, 0.90, 1.12, 1.24, 1.32, 1.41, 1.45, 1.49, 1.51, 1.48, 1.56, 1.57, 1.59};
  for (int n = 1; n <= 15; ++n) EXPECT_DOUBLE_EQ(randomIndex(n), expected[n - 1]) << n;
  EXPECT_EQ(randomIndex(0), 0);
  EXPECT_EQ(randomIndex(16), 0);
}

}  // namespace
}  // namespace vlq
