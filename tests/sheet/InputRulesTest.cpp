/*
 * Tests the three ways typed text is checked: checkInputRegions on a laid-out Sheet, ValidateSheet
 * through a TestBench, and OnSheetClicked. checkInputRegions reports one refused cell at a time,
 * with its Rule and position, and recolours the relationship cells as it goes. ValidateSheet turns
 * a failure into a localized stop message and puts a text back into the refused cell.
 * OnSheetClicked fills the position text, sets the name-sync flag and registers a hint. Each test
 * builds its own Sheet or TestBench, so no case sees text, colours or messages left by another.
 */
#include <gtest/gtest.h>

#include "app/Recalculation.h"
#include "editing/EditCycle.h"
#include "fakes/TestBench.h"
#include "sheet/InputRules.h"

namespace vlq {
namespace {

using namespace region;
using test::TestBench;

// Each case puts one text into a freshly laid-out sheet, so that cell is the only one that can
// fail. The cases show these rules: (7,21) takes only "1", "3", "9" or empty. (7,18) takes a
// leading number in (0,10], so "5abc" passes, but ".5" and " 5" fail. Column 96 takes exactly "1",
// "1.2" or "1.5" and refuses empty. Row 0 takes "+", "-" or empty.
TEST(InputRules, AcceptedAndRejectedTextsPerRegion) {
  const struct {
    int r, c;
    const char* text;
    bool accepted;
  } cases[] = {
      {7, 21, "1", true},     {7, 21, "3", true},   {7, 21, "9", true},    {7, 21, "", true},
      {7, 21, "2", false},    {7, 21, " 9", false}, {7, 21, "9.0", false}, {21, 78, "x", false},
      {7, 18, "10", true},    {7, 18, "7.5", true}, {7, 18, "5abc", true}, {7, 18, "", true},
      {7, 18, "10.5", false}, {7, 18, "0", false},  {7, 18, "0.0", false}, {7, 18, "abc", false},
      {7, 18, ".5", false},   {7, 18, "11", false}, {7, 18, " 5", false},  {7, 18, "10.00000001", true},
      {7, 96, "1", true},     {7, 96, "1.2", true}, {7, 96, "1.5", true},  {7, 96, "", false},
      {7, 96, "1.20", false}, {7, 96, "2", false},  {9, 81, "5", true},    {9, 84, "0", false},
      {9, 87, "6", false},    {9, 90, "", true},    {9, 90, "1.0", false}, {0, 21, "+", true},
      {0, 78, "-", true},     {0, 24, "", true},    {0, 24, "+-", false},  {24, 21, "1", true},
      {25, 33, "6", false},   {27, 78, "5", true},  {26, 45, "a", false},
  };
  // A new sheet per case keeps one refused text from being reported in place of the next case's
  // cell.
  for (const auto& c : cases) {
    Sheet sheet;
    LayoutSheet(sheet);
    sheet.setText(c.r, c.c, c.text);
    const auto failure = checkInputRegions(sheet);
    EXPECT_EQ(!failure.has_value(), c.accepted) << c.r << "," << c.c << " \"" << c.text << '"';
    if (failure) {
      // The failure must point at the cell this case wrote, not merely report that some cell
      // failed.
      EXPECT_EQ(failure->cell, (CellPos{c.r, c.c}));
    }
  }
}

// Six refused cells are planted at once. The expected order follows the regions and not the rows:
// relationship, importance, sales point, rating, direction, then the rating block at row 25.
TEST(InputRules, RegionsAreVisitedInTheirFixedOrder) {
  Sheet sheet;
  LayoutSheet(sheet);
  sheet.setText(25, 21, "6");
  sheet.setText(0, 21, "x");
  sheet.setText(20, 81, "7");
  // An empty text is refused in column 96, as the first table shows.
  sheet.setText(21, 96, "");
  sheet.setText(21, 18, "0");
  sheet.setText(21, 78, "2");
  const Rule expected[] = {Rule::Relationship, Rule::Importance, Rule::SalesPoint,
                           Rule::Rating,       Rule::Direction,  Rule::Rating};
  const CellPos where[] = {{21, 78}, {21, 18}, {21, 96}, {20, 81}, {0, 21}, {25, 21}};
  for (int i = 0; i < 6; ++i) {
    const auto failure = checkInputRegions(sheet);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->rule, expected[i]);
    EXPECT_EQ(failure->cell, where[i]);
    // Writing the region default back clears that failure, so the next call reports the next
    // region's cell. After six repairs nothing is left.
    sheet.setText(where[i].row, where[i].column, regionDefault(where[i].row, where[i].column));
  }
  EXPECT_FALSE(checkInputRegions(sheet));
}

// Checking goes on past the first refused cell, because cells written after it, such as (10,21)
// and (9,24), still get their colours.
TEST(InputRules, EveryRelationshipCellIsColouredByItsOwnValue) {
  Sheet sheet;
  LayoutSheet(sheet);
  sheet.setText(7, 21, "9");
  sheet.setText(7, 24, "3");
  sheet.setText(7, 27, "1");
  sheet.setBackground({7, 30, 7, 30}, colour::kRed);  // emptied since: back to white
  sheet.setText(8, 21, "2");
  sheet.setCellColours(9, 24, colour::kRed, colour::kRed);  // emptied, after the failure
  sheet.setText(10, 21, "3");                               // after the failure too
  sheet.setText(10, 24, "x");                               // a second refused value
  // The call returns a failure here, because (8,21) holds "2".
  EXPECT_TRUE(checkInputRegions(sheet));
  // The expected colours follow each cell's value: 9 gives a red block, 3 gives blue and 1 gives
  // dark grey. A cell that is empty again goes back to white whatever colour it had before.
  EXPECT_EQ(sheet.cell(7, 21).look.background, colour::kRed);
  EXPECT_EQ(sheet.cell(7, 21).look.foreground, colour::kRed);
  EXPECT_EQ(sheet.cell(7, 24).look.background, colour::kBlue);
  EXPECT_EQ(sheet.cell(7, 24).look.foreground, colour::kBlue);
  EXPECT_EQ(sheet.cell(7, 27).look.background, colour::kDarkGrey);
  EXPECT_EQ(sheet.cell(7, 30).look.background, colour::kWhite);
  EXPECT_EQ(sheet.cell(9, 24).look.background, colour::kWhite);
  EXPECT_EQ(sheet.cell(10, 21).look.background, colour::kBlue);
  // Refused values stay readable: dark text on white.
  for (const CellPos at : {CellPos{8, 21}, CellPos{10, 24}}) {
    EXPECT_EQ(sheet.cell(at.row, at.column).look.background, colour::kWhite);
    EXPECT_EQ(sheet.cell(at.row, at.column).look.foreground, colour::kBlack);
  }
}

// The first "9" passes. Typing "2" over it fails, one Stop/Ok message is shown, and the cell shows
// "9" again, the text it held before the refused edit.
TEST(ValidateSheet, ShowsTheMessageAndRestoresTheEditedCell) {
  TestBench t(Language::English);
  t.type(7, 21, "9");
  EXPECT_TRUE(ValidateSheet(t.bench));
  t.type(7, 21, "2");
  EXPECT_FALSE(ValidateSheet(t.bench));
  ASSERT_EQ(t.shell.messages.size(), 1u);
  EXPECT_EQ(t.shell.messages[0].title, "Message:");
  EXPECT_EQ(t.shell.messages[0].text, "Please input the number: ‘1', '3' or '9'");
  EXPECT_EQ(t.shell.messages[0].icon, MessageIcon::Stop);
  EXPECT_EQ(t.shell.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(t.sheet.text(7, 21), "9");
}

// The restored text also brings back its colour, so the cell shows a red block again rather than
// the look of the refused "2".
TEST(ValidateSheet, TheRestoredCellTakesTheColourOfItsRestoredText) {
  TestBench t(Language::English);
  // An edit from "9" to "2": the 9 comes back as a red block.
  t.type(7, 21, "9");
  EXPECT_TRUE(ValidateSheet(t.bench));
  t.type(7, 21, "2");
  EXPECT_FALSE(ValidateSheet(t.bench));
  EXPECT_EQ(t.sheet.text(7, 21), "9");
  EXPECT_EQ(t.sheet.cell(7, 21).look.background, colour::kRed);
  EXPECT_EQ(t.sheet.cell(7, 21).look.foreground, colour::kRed);
  // A refused value that no edit typed (read from a file) over a cell that
  // showed a 9: back to empty, and white.
  t.sheet.setText(8, 24, "9");
  EXPECT_TRUE(ValidateSheet(t.bench));
  t.sheet.setText(8, 24, "5");
  EXPECT_FALSE(ValidateSheet(t.bench));
  EXPECT_EQ(t.sheet.text(8, 24), "");
  EXPECT_EQ(t.sheet.cell(8, 24).look.background, colour::kWhite);
}

TEST(ValidateSheet, MessagesInBothLanguages) {
  const struct {
    int r, c;
    const char* text;
    const char* en;
    const char* cn;
  } cases[] = {
      {7, 21, "2", "Please input the number: ‘1', '3' or '9'", "请输入数字： ‘1‘，’3‘或’9'"},
      {7, 18, "11", "Please input a number: '(0-10]'\n[0-excluded, 10-inclued]",
       "请输入一个数字：‘(0-10]’\n[0-不包括, 10-包括]"},
      {7, 96, "2", "Please input the number: ‘1', '1.2' or '1.5'", "请输入数字：'1‘, ’1.2‘或’1.5'"},
      {7, 81, "6", "Please input an integer: ‘1-5'", "请输入一个整数：'1-5'"},
      {27, 21, "0", "Please input an integer: ‘1-5'", "请输入一个整数：'1-5'"},
      {0, 21, "*", "Please input the symbol: ‘+' or '-'", "请输入字符：‘+‘或’-'"},
  };
  for (const auto& c : cases) {
    for (Language language : {Language::English, Language::Chinese}) {
      // A new bench for each language keeps the message list at exactly one entry per run.
      TestBench t(language);
      t.type(c.r, c.c, c.text);
      EXPECT_FALSE(ValidateSheet(t.bench));
      ASSERT_EQ(t.shell.messages.size(), 1u);
      const bool english = language == Language::English;
      EXPECT_EQ(t.shell.messages[0].text, english ? c.en : c.cn);
      EXPECT_EQ(t.shell.messages[0].title, english ? "Message:" : "信息：");
    }
  }
}

// The cell that was last typed, (7,21), is left alone. The cell changed outside typing gets its
// region default, which is "1" in column 96 and empty at (12,30). Once both are repaired,
// validation passes.
TEST(ValidateSheet, ACellThatWasNotEditedGetsItsRegionDefault) {
  TestBench t;
  t.type(7, 21, "3");            // the last edit: a valid value elsewhere
  t.sheet.setText(10, 96, "7");  // as if read from a file
  EXPECT_FALSE(ValidateSheet(t.bench));
  EXPECT_EQ(t.sheet.text(10, 96), "1");
  EXPECT_EQ(t.sheet.text(7, 21), "3");
  t.sheet.setText(12, 30, "4");
  EXPECT_FALSE(ValidateSheet(t.bench));
  EXPECT_EQ(t.sheet.text(12, 30), "");
  EXPECT_TRUE(ValidateSheet(t.bench));
}

// A nullptr hint means no hint may be registered. The name cells at rows 24 to 26 of column 0
// clear the name-sync flag, and every other case sets it.
TEST(SheetClick, PositionNameSyncAndHint) {
  const struct {
    int r, c;
    const char* position;
    bool nameSync;
    const char* hint;  // nullptr: no hint registered
  } cases[] = {
      {7, 18, "7/18", true, "(0-10]"},
      {7, 21, "7/21", true, "1/3/9"},
      {21, 78, "21/78", true, "1/3/9"},
      {9, 81, "9/81", true, "1/2/3/4/5"},
      {9, 90, "9/90", true, "1/2/3/4/5"},
      {9, 96, "9/96", true, "1/1.2/1.5"},
      {0, 21, "0/21", true, "+/-"},
      {24, 21, "24/21", true, "1/2/3/4/5"},
      {27, 78, "27/78", true, "1/2/3/4/5"},
      {24, 0, "24/0", false, "Competitor"},
      {25, 0, "25/0", false, "Competitor"},
      {26, 0, "26/0", false, "Your company"},
      {1, 0, "1/0", true, "double click to modify"},
      {7, 0, "7/0", true, nullptr},
      {22, 21, "22/21", true, nullptr},
      {7, 98, "7/98", true, nullptr},
  };
  for (const auto& c : cases) {
    TestBench t(Language::English);
    OnSheetClicked(t.bench, {c.r, c.c});
    EXPECT_EQ(t.bench.cellPositionText(), c.position);
    EXPECT_EQ(t.bench.nameSyncFromLabels, c.nameSync) << c.position;
    if (c.hint) {
      ASSERT_EQ(t.shell.hints.size(), 1u) << c.position;
      EXPECT_EQ(t.shell.hints[0].second, c.hint);
    } else {
      EXPECT_TRUE(t.shell.hints.empty()) << c.position;
    }
  }
  // Hints pile up in click order on one bench, so index 0 is the first click.
  TestBench chinese(Language::Chinese);
  OnSheetClicked(chinese.bench, {26, 0});
  OnSheetClicked(chinese.bench, {1, 0});
  OnSheetClicked(chinese.bench, {24, 0});
  ASSERT_EQ(chinese.shell.hints.size(), 3u);
  EXPECT_EQ(chinese.shell.hints[0].second, "贵公司");
  EXPECT_EQ(chinese.shell.hints[1].second, "双击可修改");
  EXPECT_EQ(chinese.shell.hints[2].second, "竞争对手");
  // Moving the mouse registers an empty hint after the click hints.
  OnSheetMouseMove(chinese.bench);
  EXPECT_EQ(chinese.shell.hints.back().second, "");
}

}  // namespace
}  // namespace vlq
