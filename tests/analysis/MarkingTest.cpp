/*
 * Checks markWeights and ResetAnalysisMarks on a TestBench. Each test types weights into the
 * sheet, chooses a marking and reads back the red text of cells and labels and the menu checks.
 * The cases are ties in the top three, a direct switch to the last three and a repeated choice,
 * rows that count as weight 0, the technical side, and a table with no usable data. That last case
 * must give one stop message in English and in Chinese and leave nothing marked.
 */
#include <gtest/gtest.h>

#include "analysis/Marking.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::TestBench;

// Customer requirements 1..n named, with the given absolute weights.
void SetCustomerWeights(TestBench& t, const std::vector<const char*>& weights) {
  // Fills customer rows from 1 downward; rows beyond the list keep what they had.
  for (std::size_t n = 0; n < weights.size(); ++n) {
    const int r = customerRow(static_cast<int>(n) + 1);
    t.sheet.setText(r, kTextColumn, "requirement");
    t.sheet.setText(r, kAbsoluteColumn, weights[n]);
  }
}

// Also checks that each row's absolute and relative weight cells are red exactly when its text
// cell is, so a row painted only in part fails here.
std::vector<int> RedRows(const TestBench& t) {
  std::vector<int> rows;
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    const bool red = t.sheet.cell(r, kTextColumn).look.foreground == colour::kRed;
    EXPECT_EQ(t.sheet.cell(r, kAbsoluteColumn).look.foreground == colour::kRed, red);
    EXPECT_EQ(t.sheet.cell(r, kRelativeColumn).look.foreground == colour::kRed, red);
    if (red) rows.push_back(i);
  }
  return rows;
}

TEST(Marking, TopAndLastThreeWithTies) {
  TestBench t;
  SetCustomerWeights(t, {"4", "9", "9", "2", "7"});
  markWeights(t.bench, MarkKind::Top3);
  // The three largest are 9, 9 and 7, in rows 2, 3 and 5.
  EXPECT_EQ(RedRows(t), (std::vector<int>{2, 3, 5}));
  EXPECT_TRUE(t.bench.menus.markTop3);

  // Switching straight to the other marking repaints the side completely.
  markWeights(t.bench, MarkKind::Last3);
  EXPECT_EQ(RedRows(t), (std::vector<int>{1, 4, 5}));
  EXPECT_TRUE(t.bench.menus.markLast3);
  EXPECT_FALSE(t.bench.menus.markTop3);

  markWeights(t.bench, MarkKind::Last3);  // a second choice removes the marks
  EXPECT_TRUE(RedRows(t).empty());
  EXPECT_FALSE(t.bench.menus.markLast3);
  // None of the three choices raised a message.
  EXPECT_TRUE(t.shell.messages.empty());
}

TEST(Marking, UnnamedRowsTakePartWithTheirWeightCells) {
  TestBench t;
  SetCustomerWeights(t, {"5", "3", "0"});
  markWeights(t.bench, MarkKind::Top3);
  std::vector<int> all;
  for (int i = 1; i <= kCustomerCount; ++i) all.push_back(i);
  // With weights 5, 3 and 0 the third largest value is 0, and every other row reads 0 as well, so
  // each ties and all are marked.
  EXPECT_EQ(RedRows(t), all);  // the twelve empty rows read "0" too
}

// Technical columns 1..4 are named T1..T4 with weights 10, 40, 25 and 5. The top three are 40, 25
// and 10, so columns 1 to 3 turn red and column 4 stays black, in both weight rows and in label j
// + 1.
TEST(Marking, TechnicalSideMarksCellsAndLabels) {
  TestBench t;
  const char* weights[] = {"10", "40", "25", "5"};
  for (int j = 1; j <= 4; ++j) {
    t.sheet.setText(kNameRow, techColumn(j), std::string(1, 'T') += std::to_string(j));
    t.sheet.setText(kTechAbsoluteRow, techColumn(j), weights[j - 1]);
  }
  markWeights(t.bench, MarkKind::Top3);
  const bool expected[] = {true, true, true, false};
  for (int j = 1; j <= 4; ++j) {
    const Rgb colour = expected[j - 1] ? colour::kRed : colour::kBlack;
    EXPECT_EQ(t.sheet.cell(kTechAbsoluteRow, techColumn(j)).look.foreground, colour) << j;
    EXPECT_EQ(t.sheet.cell(kTechRelativeRow, techColumn(j)).look.foreground, colour) << j;
    EXPECT_EQ(t.bench.labels[j + 1].textColour, colour) << j;
  }
  EXPECT_TRUE(RedRows(t).empty());  // the customer side is not filled: untouched

  ResetAnalysisMarks(t.bench);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(t.bench.labels[j + 1].textColour, colour::kBlack);
  EXPECT_FALSE(t.bench.menus.markTop3);
}

TEST(Marking, NothingFilledAsksForData) {
  for (Language language : {Language::English, Language::Chinese}) {
    TestBench t(language);
    SetCustomerWeights(t, {"0.6", "0.3"});  // total 0 after dropping fractions each time
    markWeights(t.bench, MarkKind::Top3);
    // Exactly one message is expected, with a stop icon and text in the bench's language.
    ASSERT_EQ(t.shell.messages.size(), 1u);
    const bool english = language == Language::English;
    EXPECT_EQ(t.shell.messages[0].text, english ? "Please input data!" : "请填入数据！");
    EXPECT_EQ(t.shell.messages[0].title, english ? "Message:" : "信息：");
    EXPECT_EQ(t.shell.messages[0].icon, MessageIcon::Stop);
    EXPECT_FALSE(t.bench.menus.markTop3);
    EXPECT_TRUE(RedRows(t).empty());
  }
}

}  // namespace
}  // namespace vlq
