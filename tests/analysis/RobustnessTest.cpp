/*
 * Tests the ranking-robustness analysis: `analyseRanking` takes a matrix's importances,
 * relationships and requirement names and returns ranked rows plus trial counts, which
 * `robustnessVerdict` and `robustnessSection` turn into text for either language. The `Matrix`
 * builder fills `MatrixInputs` and names link by link through chained calls, so each test states
 * its weights as products of importance and strength. The tests check how ties are ranked, how far
 * `perturbImportances` moves an importance, that a seed fixes the outcome, and that current
 * weights match the figures the sheet writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Robustness.h"
#include "sheet/Number.h"
#include "sheet/Sheet.h"
#include "sheet/SheetLayout.h"

namespace vlq {
namespace {

using namespace region;

using Names = std::array<std::string, kTechnicalCount + 1>;

// A matrix built link by link: customer i with its importance, and its
// relationships with technical requirements.
struct Matrix {
  // Index 0 of the arrays is left unused by every test; customers and requirements are counted
  // from 1.
  MatrixInputs inputs;
  Names names;
  Matrix& customer(int i, double importance) {
    inputs.importance[i] = importance;
    return *this;
  }
  Matrix& link(int i, int j, double strength) {
    inputs.relation[i][j] = strength;
    return *this;
  }
  Matrix& name(int j, std::string text) {
    names[j] = std::move(text);
    return *this;
  }
};

// Looks a row up by requirement number, since rows come in rank order; throwing makes a missing
// requirement fail the test instead of reading past the list.
const RankingRow& rowOf(const RankingRobustness& result, int requirement) {
  for (const RankingRow& row : result.rows)
    if (row.requirement == requirement) return row;
  throw std::out_of_range("requirement not in the analysis");
}

// Four requirements far apart, each fed by a customer of its own.
Matrix stableMatrix() {
  // Weights 90, 45, 15 and 5 out of 155. Shifting an importance by ±1 changes a 9-link by ±9 and a
  // 3-link by ±3, so none of these gaps can close.
  Matrix m;
  m.customer(1, 10).link(1, 1, 9).name(1, "Noise dB");
  m.customer(2, 5).link(2, 2, 9).name(2, "Weight");
  m.customer(3, 5).link(3, 3, 3).name(3, "Cost");
  m.customer(4, 5).link(4, 4, 1).name(4, "Colour");
  return m;
}

// The first two weigh 45 and 44.1, so ±1 on their importances often swaps
// them; the third and fourth weigh 15 and 14.7 and trade the last place of the top 3.
Matrix unstableMatrix() {
  // Weights 45, 44.1, 15 and 14.7: each pair is closer than one trial's shift of up to ±9 or ±3.
  Matrix m;
  m.customer(1, 5).link(1, 1, 9).name(1, "Noise dB");
  m.customer(2, 4.9).link(2, 2, 9).name(2, "Weight");
  m.customer(3, 5).link(3, 3, 3).name(3, "Cost");
  m.customer(4, 4.9).link(4, 4, 3).name(4, "Colour");
  return m;
}

TEST(Robustness, DominantRequirementIsAlwaysFirst) {
  Matrix m;
  // Importances cycle 5, 6, 4, 5, 6, 4 and sum to 30, so requirement 5 weighs 270. Requirements 1
  // to 4 get only 15, 6, 12 and 5, so no trial can overtake it.
  for (int i = 1; i <= 6; ++i) m.customer(i, 4 + i % 3).link(i, 5, 9);
  for (int j = 1; j <= 4; ++j) m.link(j, j, j % 2 ? 3 : 1);
  const RankingRobustness r = analyseRanking(m.inputs, m.names);
  ASSERT_EQ(r.rows.size(), 5u);
  const RankingRow& dominant = r.rows.front();
  EXPECT_EQ(dominant.requirement, 5);
  EXPECT_EQ(dominant.rank, 1);
  EXPECT_EQ(dominant.topThreeCount, r.trials);
  EXPECT_EQ(dominant.rankLow, 1);
  EXPECT_EQ(dominant.rankHigh, 1);
  // The default options run 2000 trials.
  EXPECT_EQ(r.trials, 2000);
}

TEST(Robustness, EqualWeightsShareARankAndTheNextRankIsSkipped) {
  Matrix m;
  // Weights 45, 15, 15 and 5: the two 15s share rank 2 and rank 3 is skipped.
  m.customer(1, 5).link(1, 1, 9).link(1, 2, 3).link(1, 3, 3).link(1, 4, 1);
  const RankingRobustness r = analyseRanking(m.inputs, m.names);
  EXPECT_EQ(rowOf(r, 1).rank, 1);
  EXPECT_EQ(rowOf(r, 2).rank, 2);
  EXPECT_EQ(rowOf(r, 3).rank, 2);
  EXPECT_EQ(rowOf(r, 4).rank, 4);
  // One customer: every trial scales all four alike, so nothing moves.
  EXPECT_EQ(rowOf(r, 3).rankLow, 2);
  EXPECT_EQ(rowOf(r, 3).rankHigh, 2);
  EXPECT_EQ(r.swapCount, 0);
}

TEST(Robustness, WeightsThatShowOneRelativeWeightRankApartNowAndInEveryTrial) {
  // "Grip force" 13.5 and "Seal life" 13.2 (the earlier column) both show
  // 0.012; "Tie A" and "Tie B" weigh 4.5 each.
  Matrix m;
  m.customer(1, 1.5).link(1, 2, 9).name(2, "Grip force");
  m.customer(2, 4.4).link(2, 1, 3).name(1, "Seal life");
  // Customers 3 to 8 give requirement 3 weight 540 and requirement 4 weight 480 (five 9-links plus
  // one 3-link). The next line adds 30 for requirement 5.
  for (int i = 3; i <= 8; ++i) m.customer(i, 10).link(i, 3, 9).link(i, 4, i < 8 ? 9 : 3);
  m.link(3, 5, 3);
  m.customer(9, 0.5).link(9, 6, 9).link(9, 7, 9).name(6, "Tie A").name(7, "Tie B");
  RobustnessOptions still;
  still.spread = 0;  // every trial weighs as now
  const RankingRobustness r = analyseRanking(m.inputs, m.names, still);
  // 13.5 and 13.2 out of a total of 1085.7 are about 0.0124 and 0.0122, which both round to the
  // same relative weight.
  ASSERT_DOUBLE_EQ(rowOf(r, 1).relativeWeight, rowOf(r, 2).relativeWeight);
  std::vector<std::array<int, 5>> got;  // requirement, rank, range, rank when 9 counts 5
  for (const RankingRow& row : r.rows)
    got.push_back({row.requirement, row.rank, row.rankLow, row.rankHigh, row.rankOtherScale});
  // On the other scale, requirement 2 drops to 1.5 × 5 = 7.5, while requirement 1's 3-link keeps
  // it at 13.2. That swaps their ranks to 5 and 4.
  EXPECT_EQ(got, (std::vector<std::array<int, 5>>{{3, 1, 1, 1, 1},
                                                  {4, 2, 2, 2, 2},
                                                  {5, 3, 3, 3, 3},
                                                  {2, 4, 4, 4, 5},
                                                  {1, 5, 5, 5, 4},
                                                  {6, 6, 6, 6, 6},
                                                  {7, 6, 6, 6, 6}}));
  // With no spread, every trial repeats the current order, so the top 3 are kept in all trials.
  EXPECT_EQ(r.topThreeKept, r.trials);
  EXPECT_EQ(r.swapCount, 0);
}

TEST(Robustness, TheOtherScaleReordersTheTopTwo) {
  // Requirement 1: one strong link, 45 (25 when 9 counts 5). Requirement 2:
  // two moderate links and a weak one, 35 on either scale.
  Matrix m;
  // Equal importances of 5 make the weights 45, 35 and 5. On the other scale requirement 1 falls
  // to 25, below requirement 2's 35.
  m.customer(1, 5).customer(2, 5).customer(3, 5);
  m.link(1, 1, 9).link(1, 2, 3).link(2, 2, 3).link(3, 2, 1).link(3, 3, 1);
  const RankingRobustness r = analyseRanking(m.inputs, m.names);
  EXPECT_EQ(rowOf(r, 1).rank, 1);
  EXPECT_EQ(rowOf(r, 1).rankOtherScale, 2);
  EXPECT_EQ(rowOf(r, 2).rank, 2);
  EXPECT_EQ(rowOf(r, 2).rankOtherScale, 1);
  EXPECT_EQ(rowOf(r, 3).rankOtherScale, 3);
  EXPECT_TRUE(r.otherScaleReordersTop);
  EXPECT_FALSE(analyseRanking(stableMatrix().inputs, stableMatrix().names).otherScaleReordersTop);
}

TEST(Robustness, PerturbationKeepsEmptyImportancesAndStaysInRange) {
  // Zeros stand for empty importances. 0.05 and 9.5 lie within 1 of the 0 and 10 bounds, and 10
  // sits on the upper bound itself.
  const double start[] = {0, 0.05, 1, 5, 9.5, 10, 0, 3.25, 0, 7, 2, 8, 0, 6, 4};
  std::array<double, kCustomerCount + 1> original{};
  for (int i = 1; i <= kCustomerCount; ++i) original[i] = start[i - 1];
  RobustnessRandom random(7);
  std::array<double, kCustomerCount + 1> lowest = original;
  std::array<double, kCustomerCount + 1> highest = original;
  for (int draw = 0; draw < 5000; ++draw) {
    std::array<double, kCustomerCount + 1> importance = original;
    // Called with spread 1.0. It changes `importance` in place and advances `random`, so each draw
    // differs.
    perturbImportances(importance, 1.0, random);
    for (int i = 1; i <= kCustomerCount; ++i) {
      SCOPED_TRACE(testing::Message() << "importance " << original[i]);
      if (original[i] == 0) {
        ASSERT_EQ(importance[i], 0.0);
        continue;
      }
      // Stays strictly above zero, so a perturbed customer never turns into an empty one.
      ASSERT_GT(importance[i], 0.0);
      ASSERT_LE(importance[i], 10.0);
      ASSERT_LE(std::abs(importance[i] - original[i]), 1.0);
      lowest[i] = std::min(lowest[i], importance[i]);
      highest[i] = std::max(highest[i], importance[i]);
    }
  }
  // The draws fill the whole allowed span, not a corner of it.
  for (int i = 1; i <= kCustomerCount; ++i) {
    if (original[i] == 0) continue;
    SCOPED_TRACE(testing::Message() << "importance " << original[i]);
    // The lower end is clipped at 0. For 0.05, the lowest draw must fall below 0.01.
    EXPECT_LT(lowest[i], std::max(original[i] - 1, 0.0) + 0.01);
    // The upper end is clipped at 10. For 9.5 or 10, some draw must exceed 9.99.
    EXPECT_GT(highest[i], std::min(original[i] + 1, 10.0) - 0.01);
  }
}

TEST(Robustness, SameSeedAndDocumentGiveTheSameResult) {
  const Matrix m = unstableMatrix();
  const RankingRobustness first = analyseRanking(m.inputs, m.names);
  // Repeating the call with the default seed must give an equal result, so the trials depend only
  // on the seed and the inputs.
  EXPECT_EQ(analyseRanking(m.inputs, m.names), first);
  RobustnessOptions otherSeed;
  otherSeed.seed = 99;
  // A different seed must change something in the result, showing that the seed actually drives
  // the draws.
  EXPECT_NE(analyseRanking(m.inputs, m.names, otherSeed), first);
}

TEST(Robustness, CloseRequirementsSwapAboutHalfTheTime) {
  const RankingRobustness r = analyseRanking(unstableMatrix().inputs, unstableMatrix().names);
  ASSERT_EQ(r.rows.size(), 4u);
  EXPECT_EQ(rowOf(r, 1).rankLow, 1);
  EXPECT_EQ(rowOf(r, 1).rankHigh, 2);
  EXPECT_EQ(rowOf(r, 2).rankLow, 1);
  EXPECT_EQ(rowOf(r, 2).rankHigh, 2);
  EXPECT_EQ(rowOf(r, 4).rankLow, 3);
  EXPECT_EQ(rowOf(r, 4).rankHigh, 4);
  // 45 against 44.1, each ±9: the second is ahead a little under half the time.
  EXPECT_GT(r.swapCount, r.trials * 35 / 100);
  EXPECT_LT(r.swapCount, r.trials * 55 / 100);
  // This bound also depends on requirements 3 and 4, whose 15 and 14.7 differ by less than their
  // ±3 shifts.
  EXPECT_GT(r.topThreeKept, r.trials * 35 / 100);
  EXPECT_LT(r.topThreeKept, r.trials * 65 / 100);
  // Requirement 1 weighs 45. The third and fourth places can only reach 18, so it is in the top 3
  // in every trial.
  EXPECT_EQ(rowOf(r, 1).topThreeCount, r.trials);
  // Where their rounded weights tie, both are third.
  EXPECT_GE(rowOf(r, 3).topThreeCount + rowOf(r, 4).topThreeCount, r.trials);
  EXPECT_GT(rowOf(r, 4).topThreeCount, r.trials * 35 / 100);
}

TEST(Robustness, RequirementsWithoutNameOrWeightAreLeftOut) {
  Matrix m;
  // Requirement 2 (45) and requirement 7 (5) are shown for their weight even though they have no
  // name. Requirement 4 is shown for its name alone and ranks third with weight 0. The other
  // requirements have neither and are left out.
  m.customer(1, 5).link(1, 2, 9).link(1, 7, 1).name(4, "Named, unlinked");
  const RankingRobustness r = analyseRanking(m.inputs, m.names);
  std::vector<int> shown;
  for (const RankingRow& row : r.rows) shown.push_back(row.requirement);
  EXPECT_EQ(shown, (std::vector<int>{2, 7, 4}));
  EXPECT_EQ(rowOf(r, 4).rank, 3);
}

TEST(Robustness, CurrentWeightsAreTheOnesTheSheetShows) {
  // Importances with long fractions: the sheet divides the absolute weights as
  // read back from their cells, and rounds the quotient to three decimals.
  Sheet sheet;
  LayoutSheet(sheet);
  const char* importance[] = {"3.14159265358979", "2.71828182845904", "1.41421356237309", "9.87654321098765"};
  const char* relation[] = {"9", "3", "1", ""};
  for (int i = 1; i <= 4; ++i) {
    sheet.setText(customerRow(i), kImportanceColumn, importance[i - 1]);
    for (int j = 1; j <= 6; ++j) sheet.setText(customerRow(i), techColumn(j), relation[(i + j) % 4]);
  }
  const MatrixInputs inputs = readInputs(sheet);
  // `computeResults` writes the weights into the sheet, which is what the comparison below reads
  // back.
  computeResults(sheet, inputs, sumRelations(inputs));
  // With empty names, all six requirements are still kept because every one has weight from the
  // relation pattern.
  const RankingRobustness r = analyseRanking(inputs, Names{});
  ASSERT_EQ(r.rows.size(), 6u);
  for (const RankingRow& row : r.rows) {
    SCOPED_TRACE(row.requirement);
    EXPECT_EQ(writeNumber(row.relativeWeight), sheet.text(kTechRelativeRow, techColumn(row.requirement)));
  }
}

struct VerdictCase {
  const char* name;
  // A plain function pointer. The captureless lambdas in the table below convert to it.
  Matrix (*matrix)();
  Language language;
  const char* verdict;
};

const VerdictCase kVerdicts[] = {
    {"stable English", stableMatrix, Language::English,
     "The top 3 stay the top 3 in 100 % of trials; none of them is ever overtaken."},
    {"stable Chinese", stableMatrix, Language::Chinese, "前 3 名在 100 % 的试验中保持不变；其中没有一项被超过。"},
    // A trial in which the third and fourth weigh close enough to show one
    // relative weight still ranks them apart: they never both count as top 3.
    {"unstable English", unstableMatrix, Language::English,
     "The top 3 stay the top 3 in 56 % of trials; 'Noise dB' and 'Weight' swap places in 44 %."},
    {"unstable Chinese", unstableMatrix, Language::Chinese,
     "前 3 名在 56 % 的试验中保持不变；“Noise dB”与“Weight”在 44 % 的试验中互换位置。"},
    {"no weights English", [] { return Matrix{}.name(1, "Noise dB"); }, Language::English,
     "No technical weights yet: enter importances and relationships."},
    {"no weights Chinese", [] { return Matrix{}.name(1, "Noise dB"); }, Language::Chinese,
     "尚无技术权重：请填入重要度和相关关系。"},
};

TEST(Robustness, VerdictInBothLanguages) {
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    const Matrix m = c.matrix();
    EXPECT_EQ(robustnessVerdict(analyseRanking(m.inputs, m.names), c.language), c.verdict);
  }
}

TEST(Robustness, VerdictTellsWhenTheOtherScaleReordersTheTop) {
  Matrix m = stableMatrix();
  // A moderate link lifts requirement 2 to 75 against 90; once 9 counts 5
  // that is 55 against 50.
  m.customer(5, 10).link(5, 2, 3);
  const RankingRobustness r = analyseRanking(m.inputs, m.names);
  ASSERT_TRUE(r.otherScaleReordersTop);
  // The other-scale remark is appended after the rest of the verdict, so only the ending is
  // checked.
  EXPECT_TRUE(robustnessVerdict(r, Language::English).ends_with(" Counting 9 as 5 (1-3-5) reorders the top 3."));
  EXPECT_TRUE(robustnessVerdict(r, Language::Chinese).ends_with("。若以 5 代替 9（1-3-5），前 3 名的次序会改变。"));
}

TEST(Robustness, SectionRowsAsTheWindowAndTheReportShowThem) {
  Matrix m = stableMatrix();
  // Clearing a name keeps the requirement in the table, because it still has weight; its label
  // falls back to a numbered default.
  m.names[2].clear();
  const RobustnessSection en = robustnessSection(analyseRanking(m.inputs, m.names), Language::English);
  EXPECT_EQ(en.title, "Ranking robustness");
  ASSERT_EQ(en.headings.size(), 6u);
  ASSERT_EQ(en.rows.size(), 4u);
  // 90 / 155 is about 0.5806, shown as 0.581. The cells after it are the 100 % top-3 share, the
  // 1-1 rank range and rank 1 on the other scale.
  EXPECT_EQ(en.rows[0], (std::vector<std::string>{"1", "Noise dB", "0.581", "100 %", "1-1", "1"}));
  EXPECT_EQ(en.rows[1][1], "Technical requirement 2");
  // The fourth row belongs to "Colour" (weight 5). It can never reach the top 3, so its share is 0
  // %.
  EXPECT_EQ(en.rows[3][3], "0 %");
  EXPECT_TRUE(en.note.starts_with("2000 trials"));

  const RobustnessSection cn = robustnessSection(analyseRanking(m.inputs, m.names), Language::Chinese);
  EXPECT_EQ(cn.headings[0], "排名");
  EXPECT_EQ(cn.rows[1][1], "技术需求 2");

  const RobustnessSection empty =
      robustnessSection(analyseRanking(Matrix{}.name(1, "x").inputs, Matrix{}.name(1, "x").names), Language::English);
  ASSERT_EQ(empty.rows.size(), 1u);
  // With no weight, the relative weight shows as 0 and the two trial-based cells show "-".
  EXPECT_EQ(empty.rows[0], (std::vector<std::string>{"1", "x", "0", "-", "-", "1"}));
}

}  // namespace
}  // namespace vlq
