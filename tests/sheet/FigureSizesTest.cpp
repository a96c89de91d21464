#include <gtest/gtest.h>

#include <set>

#include "sheet/FigureSizes.h"
#include "sheet/Regions.h"

namespace vlq {
namespace {

using namespace region;

// A face whose every character is half its pixel size wide.
double halfWide(std::string_view text, int pixels) { return static_cast<double>(text.size()) * pixels / 2; }

struct SizeCase {
  const char* name;
  std::vector<FigureText> figures;
  int preferred;
  int expected;
};

TEST(FigureSizes, TheWidestFigureDecidesTheSizeOfAll) {
  const SizeCase cases[] = {
      {"all fit as they are", {{"0.02", 40}, {"0.063", 40}}, 16, 16},
      // "0.063" fits 40 at 16 px; "10.125" needs 13 px, and so does "0.02".
      {"the widest decides", {{"0.02", 40}, {"10.125", 40}, {"0.063", 40}}, 16, 13},
      {"never below the floor", {{"123456789.123", 20}, {"1", 20}}, 16, 12},
      {"an empty column keeps its size", {}, 16, 16},
      {"empty cells ask for nothing", {{"", 1}, {"0.5", 40}}, 16, 16},
      {"a size under the floor is kept", {{"0.5", 40}}, 10, 10},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(sharedFigureSize(c.figures, c.preferred, 12, halfWide), c.expected) << c.name;
  }
}

TEST(FigureSizes, AFigureTooWideAtTheFloorShrinksOnRatherThanLoseDigits) {
  const SizeCase cases[] = {
      {"fits above the floor", {{"0.063", 40}, {"10.125", 40}}, 16, 13},
      {"fits at the floor", {{"20.754", 36}}, 16, 12},
      // "20.754" needs 36 at 12 px: in 34 it takes 11 px, and so does "0.5".
      {"shrinks below the floor", {{"20.754", 34}, {"0.5", 34}}, 16, 11},
      {"never below the last size", {{"123456789.123", 20}}, 16, 6},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(wholeFigureSize(c.figures, c.preferred, 12, 6, halfWide), c.expected) << c.name;
  }
}

TEST(FigureSizes, EachSizeIsTriedOnceForTheWholeColumn) {
  std::vector<FigureText> column(15, FigureText{"0.02", 40});
  column[9] = {"20.925", 40};
  int measures = 0;
  const int pixels = sharedFigureSize(column, 16, 12, [&](std::string_view text, int px) {
    ++measures;
    return halfWide(text, px);
  });
  EXPECT_EQ(pixels, 13);
  // 16, 15, 14 are each turned down by the wide figure, 13 measures all.
  EXPECT_LE(measures, 16 + 3 + 15);
}

TEST(FigureSizes, FiguresGroupByWhatAReaderCompares) {
  // The relative weights of the customer rows are one group, apart from the absolute ones.
  const int relative = figureGroup(kFirstCustomerRow, kRelativeColumn);
  ASSERT_GE(relative, 0);
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) EXPECT_EQ(figureGroup(r, kRelativeColumn), relative);
  EXPECT_NE(figureGroup(kFirstCustomerRow, kAbsoluteColumn), relative);
  EXPECT_EQ(figureGroupCells(relative).size(), 15u);
  // The technical absolute weights are one row-group of 20.
  const int absolute = figureGroup(kTechAbsoluteRow, techColumn(1));
  for (int j = 1; j <= kTechnicalCount; ++j) EXPECT_EQ(figureGroup(kTechAbsoluteRow, techColumn(j)), absolute);
  EXPECT_EQ(figureGroupCells(absolute).size(), 20u);
  // Every group lists its own cells, each in one group only.
  std::set<std::pair<int, int>> seen;
  for (int g = 0; g < figureGroupCount(); ++g) {
    for (const CellPos& cell : figureGroupCells(g)) {
      EXPECT_EQ(figureGroup(cell.row, cell.column), g);
      EXPECT_TRUE(seen.insert({cell.row, cell.column}).second);
    }
  }
}

TEST(FigureSizes, NamesAreElidedAndCaptionsShrinkAlone) {
  EXPECT_EQ(cellTextKind(customerRow(3), kTextColumn), CellTextKind::Name);
  EXPECT_EQ(cellTextKind(kFirstTechRatingRow, kTextColumn), CellTextKind::Name);
  EXPECT_EQ(cellTextKind(kNameRow, labelFirstColumn(2)), CellTextKind::Name);
  EXPECT_EQ(cellTextKind(kNameRow, labelFirstColumn(1)), CellTextKind::Caption);
  EXPECT_EQ(cellTextKind(kDirectionRow, 83), CellTextKind::Caption);
  EXPECT_EQ(cellTextKind(customerRow(3), kRelativeColumn), CellTextKind::Figure);
}

}  // namespace
}  // namespace vlq
