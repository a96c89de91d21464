/*
 * Checks the sheet that LaidOut builds: column widths, merged blocks, default texts and colours,
 * read-only cells and captions in both languages. It also checks that a Sheet::Batch gathers its
 * changes into one notice, and that blocks reaching past the grid are clipped.
 */
#include <gtest/gtest.h>

#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace vlq {
namespace {

using namespace region;

// Captions are written after LayoutSheet and before MarkReadOnlyCells, matching the order every
// test here relies on.
Sheet LaidOut(Language language) {
  Sheet sheet;
  LayoutSheet(sheet);
  WriteSheetCaptions(sheet, language);
  MarkReadOnlyCells(sheet);
  return sheet;
}

// Column 0 is 17 units wide and columns 1 to 16 are hidden, and the visible columns take three
// units each, except for the one-unit columns around 92 and 98.
TEST(SheetLayout, VisibleColumnsAreThreeUnitsAndTheWholeIs104) {
  const Sheet sheet = LaidOut(Language::English);
  int total = 0;
  for (int c = 0; c < Sheet::kColumns; ++c) total += sheet.columnUnits(c);
  EXPECT_EQ(total, 104);
  EXPECT_EQ(sheet.columnUnits(0), 17);
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(sheet.columnUnits(c), 0) << c;
  for (int j = 1; j <= kTechnicalCount; ++j) {
    EXPECT_EQ(sheet.columnUnits(techColumn(j)), 3);
    EXPECT_EQ(sheet.columnUnits(techColumn(j) - 1), 0);
    EXPECT_EQ(sheet.columnUnits(techColumn(j) + 1), 0);
  }
  for (int c : {18, 81, 84, 87, 90, 96}) EXPECT_EQ(sheet.columnUnits(c), 3) << c;
  for (int c : {92, 93, 94, 98, 99, 100, 101, 102, 103}) EXPECT_EQ(sheet.columnUnits(c), 1) << c;
  // Every triplet or merged group starting at column s begins s units from the left.
  int left = 0;
  for (int c = 0; c < Sheet::kColumns; ++c) {
    if (c >= 17 && (c - 17) % 3 == 0 && c <= 101) {
      EXPECT_EQ(left, c) << c;
    }
    left += sheet.columnUnits(c);
  }
}

// spanAt gives the merged block holding a cell as {top, left, bottom, right}. An unmerged cell
// such as (22,21) gives a block of its own single cell.
TEST(SheetLayout, MergedBlocks) {
  const Sheet sheet = LaidOut(Language::English);
  const struct {
    int r, c;
    Block block;
  } cases[] = {
      {3, 5, {1, 0, 6, 16}},        {0, 7, {0, 0, 0, 19}},        {0, 81, {0, 80, 0, 82}},
      {0, 90, {0, 83, 0, 91}},      {0, 93, {0, 92, 0, 94}},      {0, 103, {0, 95, 0, 103}},
      {7, 93, {7, 92, 7, 94}},      {21, 100, {21, 98, 21, 100}}, {15, 103, {15, 101, 15, 103}},
      {22, 85, {22, 83, 22, 85}},   {23, 91, {23, 80, 23, 91}},   {26, 81, {26, 80, 26, 82}},
      {25, 100, {25, 92, 25, 103}}, {27, 18, {22, 18, 27, 18}},   {26, 85, {24, 83, 27, 86}},
      {27, 87, {24, 87, 27, 87}},   {23, 103, {22, 92, 23, 103}}, {4, 21, {1, 20, 6, 22}},
      {6, 103, {1, 101, 6, 103}},   {1, 17, {1, 17, 6, 19}},      {22, 21, {22, 21, 22, 21}},
      {9, 21, {9, 21, 9, 21}},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet.spanAt(c.r, c.c), c.block) << c.r << "," << c.c;
}

// Each customer row starts with "1" in the ratio and sales-point columns, "0" in both weight
// columns and an empty importance cell.
TEST(SheetLayout, DefaultsAndColours) {
  const Sheet sheet = LaidOut(Language::English);
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    EXPECT_EQ(sheet.text(r, kRatioColumn), "1");
    EXPECT_EQ(sheet.text(r, kSalesPointColumn), "1");
    EXPECT_EQ(sheet.text(r, kAbsoluteColumn), "0");
    EXPECT_EQ(sheet.text(r, kRelativeColumn), "0");
    EXPECT_EQ(sheet.text(r, kImportanceColumn), "");
    EXPECT_EQ(sheet.cell(r, kRatioColumn).look.background, colour::kGrey);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    EXPECT_EQ(sheet.text(22, techColumn(j)), "0");
    EXPECT_EQ(sheet.text(23, techColumn(j)), "0");
    EXPECT_EQ(sheet.cell(0, techColumn(j)).look.foreground, colour::kPink);
    EXPECT_EQ(sheet.cell(0, techColumn(j)).look.height, 24);
  }
  for (int c : {80, 83, 86, 89}) {
    EXPECT_EQ(sheet.text(22, c), "0");
    EXPECT_EQ(sheet.cell(22, c).look.background, colour::kGreen);
  }
  for (int r = 24; r <= 27; ++r) {
    EXPECT_EQ(sheet.text(r, 80), "0");
    EXPECT_EQ(sheet.cell(r, 80).look.background, colour::kYellow);
  }
  EXPECT_EQ(sheet.cell(24, 90).look.background, colour::kRed);
  EXPECT_EQ(sheet.cell(25, 90).look.background, colour::kBlue);
  EXPECT_EQ(sheet.cell(26, 90).look.background, colour::kDarkGrey);
  EXPECT_EQ(sheet.cell(1, 17).look.background, colour::kGrey);   // importance header
  EXPECT_EQ(sheet.cell(1, 20).look.background, colour::kWhite);  // technical header
  EXPECT_EQ(sheet.cell(1, 89).look.background, colour::kGrey);   // target header
  EXPECT_EQ(sheet.cell(24, 0).look.background, colour::kWhite);
  EXPECT_TRUE(sheet.cell(1, 0).look.wrap);
}

// Labels and computed rows are read-only. The input regions, the name cells at rows 24 and 26 and
// the bottom-right cell (27,103) stay editable.
TEST(SheetLayout, ReadOnlyCells) {
  const Sheet sheet = LaidOut(Language::English);
  const struct {
    int r, c;
    bool readOnly;
  } cases[] = {
      {0, 0, true},   {1, 0, true},    {0, 95, true},        {7, 92, true},  {22, 92, true}, {21, 101, true},
      {22, 78, true}, {23, 78, true},  {22, 89, true},       {27, 18, true}, {27, 0, true},  {26, 83, true},
      {25, 90, true}, {27, 97, true},  {7, 96, false},       {7, 18, false}, {7, 21, false}, {21, 78, false},
      {0, 21, false}, {24, 21, false}, {27, 78, false},      {24, 0, false}, {26, 0, false}, {7, 0, false},
      {7, 90, false}, {2, 0, false},   {28 - 1, 103, false},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet.isReadOnly(c.r, c.c), c.readOnly) << c.r << "," << c.c;
}

// English captions use Arial at height 13, and Chinese ones use 宋体 at height 11.
TEST(SheetLayout, CaptionsInBothLanguages) {
  const Sheet english = LaidOut(Language::English);
  const Sheet chinese = LaidOut(Language::Chinese);
  const struct {
    int r, c;
    const char* en;
    const char* cn;
  } cases[] = {
      {0, 0, "Direction of improvement", "改进方向"},
      {0, 83, "Pos. improvement", "正向改进"},
      {0, 95, "Neg. improvement", "反向改进"},
      {22, 0, "Absolute weights", "绝对权重"},
      {23, 0, "Relative weights", "相对权重"},
      {27, 0, "Design targets", "改进目标"},
      {23, 80, "Customer satisfaction", "客户满意度"},
      {24, 92, "Strong relationship（9）", "强相关（9）"},
      {25, 92, "Moderate relationship（3）", "中等相关（3）"},
      {26, 92, "Weak relationship（1）", "弱相关（1）"},
      {27, 92, "1-Worst; 5-Best", "1-最差；5-最好"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(english.text(c.r, c.c), c.en);
    EXPECT_EQ(chinese.text(c.r, c.c), c.cn);
  }
  // The corner caption is pushed right with 36 spaces per line in English and 23 in Chinese, with
  // blank lines between the two headings.
  EXPECT_EQ(english.text(1, 0),
            std::string(36, ' ') + "Technical\n" + std::string(36, ' ') + "Requirements\n\n\n\nCustomer\nRequirements");
  EXPECT_EQ(chinese.text(1, 0), std::string(23, ' ') + "技术\n" + std::string(23, ' ') + "需求\n\n\n\n客户\n需求");
  for (const auto& [r, c] : {std::pair{0, 0}, {1, 0}, {26, 0}, {23, 80}, {27, 92}}) {
    EXPECT_EQ(english.cell(r, c).look.face, "Arial");
    EXPECT_EQ(english.cell(r, c).look.height, 13);
    EXPECT_EQ(chinese.cell(r, c).look.face, "宋体");
    EXPECT_EQ(chinese.cell(r, c).look.height, 11);
  }
}

// Inside a Batch, writing the same text twice or emptying an empty cell adds nothing. The notice
// therefore names two cells, and its bounds are the smallest block that covers both.
TEST(Sheet, BatchAnnouncesChangedCellsOnce) {
  Sheet sheet;
  std::vector<Sheet::ChangeSet> seen;
  sheet.setListener([&](const Sheet::ChangeSet& changes) { seen.push_back(changes); });
  {
    Sheet::Batch batch(sheet);
    sheet.setText(7, 21, "9");
    sheet.setText(7, 21, "9");  // unchanged: nothing more to tell
    sheet.setBackground({9, 30, 9, 30}, colour::kRed);
    sheet.setText(8, 24, "");  // already empty
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].cells.count(), 2u);
  EXPECT_TRUE(seen[0].contains(7, 21));
  EXPECT_TRUE(seen[0].contains(9, 30));
  EXPECT_EQ(seen[0].bounds, (Block{7, 21, 9, 30}));
  // Without a batch, the listener is called at once for each change.
  sheet.setText(0, 0, "x");  // outside a batch: announced at once
  EXPECT_EQ(seen.size(), 2u);
}

// The block runs past the last row and column. Only its part inside the grid, rows 26 to 27 and
// columns 100 to 103, is coloured, and row 25 is untouched.
TEST(Sheet, BlocksAreClippedToTheGrid) {
  Sheet sheet;
  sheet.setBackground({26, 100, 28, 104}, colour::kRed);
  EXPECT_EQ(sheet.cell(27, 103).look.background, colour::kRed);
  EXPECT_EQ(sheet.cell(25, 103).look.background, colour::kWhite);
}

}  // namespace
}  // namespace vlq
