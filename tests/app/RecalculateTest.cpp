/*
 * Drives the recalculation pass through a TestBench. Each test types ratings, relationships and
 * importances into sheet cells, calls Recalculate on the workbench, and reads back the texts it
 * writes, the bench's column sums and its two charts. Recalculate returns false when a cell holds
 * a relationship it refuses, and the tests then check that earlier results and charts stay as they
 * were. Results come back as text rounded to three places, so 0.938 stands for 22.5 / 24.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/Recalculation.h"
#include "editing/EditCycle.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::TestBench;

// One customer row's inputs as sheet texts; an empty string leaves that cell blank, which the pass
// treats as missing rather than as a zero rating.
struct RowInput {
  int row;
  const char *importance, *a, *b, *own, *target, *sales;
};

// Writes the six inputs of one row with setText only; no result changes until Recalculate runs.
void Enter(TestBench& t, const RowInput& r) {
  t.sheet.setText(r.row, kImportanceColumn, r.importance);
  t.sheet.setText(r.row, kRatingAColumn, r.a);
  t.sheet.setText(r.row, kRatingBColumn, r.b);
  t.sheet.setText(r.row, kOwnColumn, r.own);
  t.sheet.setText(r.row, kTargetColumn, r.target);
  t.sheet.setText(r.row, kSalesPointColumn, r.sales);
}

TEST(Recalculate, WorkedExample) {
  TestBench t;
  // Ratio is target / own = 4 / 2 = 2, absolute weight 5 x 2 x 1.5 = 15, and relative weight 15 /
  // 15 = 1 because it is the only row with weight.
  Enter(t, {7, "5", "3", "4", "2", "4", "1.5"});
  // Relationship 9 in the first technical column: its weight in row 22 is importance x
  // relationship = 5 x 9 = 45, and its share in row 23 is 45 / 45 = 1.
  t.sheet.setText(7, 21, "9");
  // Row 24 rates the first technical column 2; weighted by that column's relationship sum of 9 it
  // comes out at column 80 as 2 x 9 / 5 / 9 = 0.4.
  t.sheet.setText(24, 21, "2");
  ASSERT_TRUE(Recalculate(t.bench));
  EXPECT_EQ(t.sheet.text(7, kRatioColumn), "2");
  // Importance x ratio x sales point.
  EXPECT_EQ(t.sheet.text(7, kAbsoluteColumn), "15");
  EXPECT_EQ(t.sheet.text(7, kRelativeColumn), "1");
  EXPECT_EQ(t.sheet.text(22, 21), "45");
  EXPECT_EQ(t.sheet.text(23, 21), "1");
  for (int j = 2; j <= kTechnicalCount; ++j) {
    EXPECT_EQ(t.sheet.text(22, techColumn(j)), "0");
    EXPECT_EQ(t.sheet.text(23, techColumn(j)), "0");
  }
  // Row 22 columns 80, 83, 86 and 89 are importance-weighted averages of rating a, rating b, own
  // and target, divided by 5: here 3/5, 4/5, 2/5 and 4/5.
  EXPECT_EQ(t.sheet.text(22, 80), "0.6");
  EXPECT_EQ(t.sheet.text(22, 83), "0.8");
  EXPECT_EQ(t.sheet.text(22, 86), "0.4");
  EXPECT_EQ(t.sheet.text(22, 89), "0.8");
  EXPECT_EQ(t.sheet.text(24, 80), "0.4");
  // Rows 25 to 27 hold no ratings, so their averages stay 0.
  EXPECT_EQ(t.sheet.text(25, 80), "0");
  EXPECT_EQ(t.sheet.text(26, 80), "0");
  EXPECT_EQ(t.sheet.text(27, 80), "0");
  EXPECT_EQ(t.sheet.cell(7, 21).look.background, colour::kRed);
  // Rows with no inputs keep ratio 1 and both weights 0.
  for (int i = 2; i <= kCustomerCount; ++i) {
    EXPECT_EQ(t.sheet.text(customerRow(i), kRatioColumn), "1");
    EXPECT_EQ(t.sheet.text(customerRow(i), kAbsoluteColumn), "0");
    EXPECT_EQ(t.sheet.text(customerRow(i), kRelativeColumn), "0");
  }

  // The customer chart carries row 22's four averages and the technical chart column 80 of rows 24
  // to 27, in the same order.
  const Chart& customer = t.bench.charts[Workbench::kCustomerChart];
  const Chart& technical = t.bench.charts[Workbench::kTechnicalChart];
  EXPECT_EQ(customer.title, "Customer satisfaction");
  EXPECT_EQ(technical.title, "Technical evaluation");
  const double customerValues[] = {0.6, 0.8, 0.4, 0.8};
  const double technicalValues[] = {0.4, 0, 0, 0};
  for (int p = 0; p < 4; ++p) {
    EXPECT_DOUBLE_EQ(customer.points[p].value, customerValues[p]);
    EXPECT_DOUBLE_EQ(technical.points[p].value, technicalValues[p]);
  }
  EXPECT_EQ(customer.points[3].name, "Customer targets");
  EXPECT_EQ(technical.points[3].name, "Design targets");
}

TEST(Recalculate, CustomerWeightCases) {
  const struct {
    std::vector<RowInput> rows;
    std::vector<std::array<const char*, 3>> expected;  // ratio, absolute, relative per row
  } cases[] = {
      // The ratio is read back as written (1.667), not taken as 5/3.
      {{{7, "5", "", "", "3", "5", "1.2"}}, {{"1.667", "10.002", "1"}}},
      // Missing own or target rating: ratio 1, weights 0, whatever the importance.
      {{{7, "9", "1", "1", "", "5", "1.5"}, {8, "9", "1", "1", "4", "", "1"}}, {{"1", "0", "0"}, {"1", "0", "0"}}},
      {{{7, "4", "", "", "1", "2", "1.5"}, {8, "3", "", "", "1", "1", "1"}}, {{"2", "12", "0.8"}, {"1", "3", "0.2"}}},
      // Ratings without importance: weight 0 everywhere and no division by zero.
      {{{7, "", "", "", "2", "4", "1"}, {8, "", "", "", "1", "1", "1"}}, {{"2", "0", "0"}, {"1", "0", "0"}}},
      {{{7, "10", "", "", "4", "1", "1"}}, {{"0.25", "2.5", "1"}}},
  };
  // A fresh bench per case keeps rows of earlier cases out of the relative-weight total. Third
  // case: ratios 2 and 1 give absolutes 4 x 2 x 1.5 = 12 and 3 x 1 x 1 = 3, so relatives 12/15 =
  // 0.8 and 3/15 = 0.2; last case: target below own gives 1/4 = 0.25 and 10 x 0.25 x 1 = 2.5.
  for (const auto& c : cases) {
    TestBench t;
    for (const auto& row : c.rows) Enter(t, row);
    ASSERT_TRUE(Recalculate(t.bench));
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const int r = c.rows[i].row;
      EXPECT_EQ(t.sheet.text(r, kRatioColumn), c.expected[i][0]) << r;
      EXPECT_EQ(t.sheet.text(r, kAbsoluteColumn), c.expected[i][1]) << r;
      EXPECT_EQ(t.sheet.text(r, kRelativeColumn), c.expected[i][2]) << r;
    }
  }
}

// Row 7 has importance 2 and ratings 5, 1, 3; row 8 has importance 1.5 and ratings 4, 2. Blank
// ratings add 0 to an average while the importance total stays 2 + 1.5 = 3.5, so own comes out as
// 2 x 3 / 5 / 3.5 = 0.343.
TEST(Recalculate, TechnicalWeightsSatisfactionAndEvaluation) {
  TestBench t;
  Enter(t, {7, "2", "5", "1", "3", "", "1"});
  Enter(t, {8, "1.5", "4", "2", "", "", "1"});
  t.sheet.setText(7, 21, "9");
  t.sheet.setText(8, 21, "3");
  // Column 24 is the second technical column: weight 1.5 x 1 = 1.5, and share 1.5 / 24 = 0.0625,
  // shown as 0.063.
  t.sheet.setText(8, 24, "1");
  // Rows 24 to 27 are the technical rating rows; each averages its ratings over the columns
  // weighted by the plain relationship sums, not by importance.
  for (const auto& [r, c, v] : {std::tuple{24, 21, "5"}, {24, 24, "2"}, {26, 21, "1"}, {27, 24, "4"}})
    t.sheet.setText(r, c, v);
  ASSERT_TRUE(Recalculate(t.bench));
  EXPECT_EQ(t.sheet.text(22, 21), "22.5");  // 2*9 + 1.5*3, unrounded
  EXPECT_EQ(t.sheet.text(22, 24), "1.5");
  EXPECT_EQ(t.sheet.text(23, 21), "0.938");  // 22.5 / 24
  EXPECT_EQ(t.sheet.text(23, 24), "0.063");
  EXPECT_EQ(t.sheet.text(22, 80), "0.914");  // (2*5 + 1.5*4) / 5 / 3.5
  EXPECT_EQ(t.sheet.text(22, 83), "0.286");
  EXPECT_EQ(t.sheet.text(22, 86), "0.343");
  EXPECT_EQ(t.sheet.text(22, 89), "0");
  // Column sums 12 and 1, total 13.
  EXPECT_EQ(t.sheet.text(24, 80), "0.954");  // (5*12 + 2*1) / 5 / 13
  EXPECT_EQ(t.sheet.text(25, 80), "0");
  EXPECT_EQ(t.sheet.text(26, 80), "0.185");
  EXPECT_EQ(t.sheet.text(27, 80), "0.062");
  // The bench keeps the column sums as integers indexed by technical column from 1: 9 + 3 = 12 and
  // 1.
  EXPECT_EQ(t.bench.columnRelationSum[1], 12);
  EXPECT_EQ(t.bench.columnRelationSum[2], 1);
}

TEST(Recalculate, NoImportanceOrNoRelationshipGivesZeros) {
  TestBench t;
  Enter(t, {7, "", "3", "3", "3", "3", "1"});
  t.sheet.setText(7, 21, "9");
  t.sheet.setText(24, 21, "5");
  ASSERT_TRUE(Recalculate(t.bench));
  // Without importance the relationship 9 adds no weight, so rows 22 and 23 are 0; the rating row
  // still uses the unweighted column sum, giving 5 x 9 / 5 / 9 = 1.
  EXPECT_EQ(t.sheet.text(22, 21), "0");
  EXPECT_EQ(t.sheet.text(23, 21), "0");
  EXPECT_EQ(t.sheet.text(22, 80), "0");
  EXPECT_EQ(t.sheet.text(24, 80), "1");

  // Clearing the relationship leaves no column sum, so row 24 drops to 0; the 5 written at column
  // 18 makes row 7 count in the average, giving 3/5 = 0.6.
  t.sheet.setText(7, 21, "");
  t.sheet.setText(7, 18, "5");
  ASSERT_TRUE(Recalculate(t.bench));
  EXPECT_EQ(t.sheet.text(24, 80), "0");
  EXPECT_EQ(t.sheet.text(22, 80), "0.6");
}

TEST(Recalculate, RejectedInputChangesNoResultAndNoChart) {
  TestBench t;
  Enter(t, {7, "5", "3", "4", "2", "4", "1.5"});
  ASSERT_TRUE(Recalculate(t.bench));
  const auto chartsBefore = t.bench.charts;
  // type goes through the edit path, so (7, 90) is the edited cell and keeps its text. The 7 set
  // directly at (8, 21) is a relationship the pass refuses.
  t.type(7, 90, "5");
  t.sheet.setText(8, 21, "7");
  EXPECT_FALSE(Recalculate(t.bench));
  EXPECT_EQ(t.sheet.text(7, kRatioColumn), "2");
  EXPECT_EQ(t.sheet.text(7, kAbsoluteColumn), "15");
  EXPECT_EQ(t.sheet.text(8, 21), "");  // not the edited cell: back to its default
  EXPECT_EQ(t.sheet.text(7, 90), "5");
  // Both charts keep their earlier points when the pass is refused.
  for (int c = 0; c < 2; ++c)
    for (int p = 0; p < 4; ++p) EXPECT_EQ(t.bench.charts[c].points[p], chartsBefore[c].points[p]);
}

// Relationship texts past the 32-bit range clamp the column sum to its limits. An infinite text
// gives the maximum, and infinity plus minus infinity, not a number, gives 0. Each case is refused
// with exactly one message.
TEST(Recalculate, ColumnSumsOfHugeRelationshipTextsSaturate) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char *row7, *row8;
    std::int32_t sum;
  } cases[] = {
      {"1e10", "", kMax},  {"-1e10", "", kMin},    {"2e9", "2e9", kMax},
      {"1e999", "", kMax}, {"1e999", "-1e999", 0},  // infinite, then not a number
  };
  for (const auto& c : cases) {
    TestBench t;
    t.sheet.setText(7, 21, c.row7);
    t.sheet.setText(8, 21, c.row8);
    EXPECT_FALSE(Recalculate(t.bench));
    EXPECT_EQ(t.bench.columnRelationSum[1], c.sum) << c.row7 << " " << c.row8;
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].text, "Please input the number: ‘1', '3' or '9'");
  }
}

// Naming item 22 puts the name at row 24 column 0 and on the customer chart's first point; item 24
// names the technical chart's third point. An unnamed set leaves its cell empty.
TEST(Recalculate, ChartsNameTheRatingSets) {
  TestBench t;
  t.bench.setItemName(22, "Alpha");
  t.bench.setItemName(24, "Us");
  ASSERT_TRUE(Recalculate(t.bench));
  EXPECT_EQ(t.sheet.text(24, 0), "Alpha");
  EXPECT_EQ(t.sheet.text(25, 0), "");
  EXPECT_EQ(t.bench.charts[0].points[0].name, "Alpha");
  EXPECT_EQ(t.bench.charts[1].points[2].name, "Us");
}

// Titles and target point names follow the language the bench starts with, and every point is 0
// before any pass.
TEST(Recalculate, ChartTitlesFollowTheLanguage) {
  TestBench t(Language::Chinese);
  EXPECT_EQ(t.bench.charts[0].title, "客户满意度");
  EXPECT_EQ(t.bench.charts[1].title, "技术评估");
  EXPECT_EQ(t.bench.charts[0].points[3].name, "客户目标");
  EXPECT_EQ(t.bench.charts[1].points[3].name, "改进目标");
  for (const auto& chart : t.bench.charts)
    for (const auto& point : chart.points) EXPECT_EQ(point.value, 0);
}

}  // namespace
}  // namespace vlq
