#include "sheet/FigureSizes.h"

#include <algorithm>
#include <array>

#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

struct Groups {
  std::vector<std::vector<CellPos>> cells;
  std::array<std::array<int, Sheet::kColumns>, Sheet::kRows> of{};
};

const Groups& groups() {
  static const Groups table = [] {
    Groups g;
    for (auto& row : g.of) row.fill(-1);
    const auto add = [&](const std::vector<CellPos>& cells) {
      const int number = static_cast<int>(g.cells.size());
      for (const CellPos& cell : cells) g.of[cell.row][cell.column] = number;
      g.cells.push_back(cells);
    };
    // A reader reads a customer figure down its column.
    for (int column : {kImportanceColumn, ratingColumn(1), ratingColumn(2), ratingColumn(3), ratingColumn(4),
                       kRatioColumn, kSalesPointColumn, kAbsoluteColumn, kRelativeColumn}) {
      std::vector<CellPos> cells;
      for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) cells.push_back({r, column});
      add(cells);
    }
    // A technical figure across its row, the ratings of the three sets together.
    const auto technicalRows = [&](int first, int last) {
      std::vector<CellPos> cells;
      for (int r = first; r <= last; ++r) {
        for (int j = 1; j <= kTechnicalCount; ++j) cells.push_back({r, techColumn(j)});
      }
      add(cells);
    };
    technicalRows(kDirectionRow, kDirectionRow);
    technicalRows(kTechAbsoluteRow, kTechAbsoluteRow);
    technicalRows(kTechRelativeRow, kTechRelativeRow);
    technicalRows(kFirstTechRatingRow, kFirstTechRatingRow + 2);
    technicalRows(kDesignTargetRow, kDesignTargetRow);
    std::vector<CellPos> satisfaction;
    for (int k = 1; k <= 4; ++k) satisfaction.push_back({kSatisfactionRow, satisfactionColumn(k)});
    add(satisfaction);
    std::vector<CellPos> evaluation;
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r) evaluation.push_back({r, kEvaluationColumn});
    add(evaluation);
    // Not figures, but read as one list: the relationship legend's three lines.
    add({{kFirstTechRatingRow, kRatioColumn},
         {kFirstTechRatingRow + 1, kRatioColumn},
         {kFirstTechRatingRow + 2, kRatioColumn}});
    return g;
  }();
  return table;
}

}  // namespace

int figureGroup(int row, int column) { return Sheet::valid(row, column) ? groups().of[row][column] : -1; }

int figureGroupCount() { return static_cast<int>(groups().cells.size()); }

const std::vector<CellPos>& figureGroupCells(int group) { return groups().cells.at(group); }

CellTextKind cellTextKind(int row, int column) {
  if (figureGroup(row, column) >= 0) return CellTextKind::Figure;
  const bool customerName = isCustomerRow(row) && column == kTextColumn;
  const bool ratingSetName = row >= kFirstTechRatingRow && row < kDesignTargetRow && column == kTextColumn;
  // The blocks under the caption labels hold the requirement and rating set names.
  const bool labelName = row == kNameRow && column >= labelFirstColumn(2) && column <= labelFirstColumn(24);
  return customerName || ratingSetName || labelName ? CellTextKind::Name : CellTextKind::Caption;
}

int sharedFigureSize(const std::vector<FigureText>& figures, int preferred, int floor, const TextWidth& width) {
  // The figure turned down last is measured first at the next size: mostly
  // the widest, so that most sizes cost one measure.
  std::size_t first = 0;
  const auto fits = [&](std::size_t i, int pixels) {
    return figures[i].text.empty() || width(figures[i].text, pixels) <= figures[i].width;
  };
  for (int pixels = preferred; pixels > floor; --pixels) {
    bool all = figures.empty() || fits(first, pixels);
    for (std::size_t i = 0; all && i < figures.size(); ++i) {
      if (i != first && !fits(i, pixels)) {
        first = i;
        all = false;
      }
    }
    if (all) return pixels;
  }
  // A cell drawn smaller than the floor on purpose is not made larger.
  return std::min(preferred, floor);
}

int wholeFigureSize(const std::vector<FigureText>& figures, int preferred, int floor, int last,
                    const TextWidth& width) {
  const int pixels = sharedFigureSize(figures, preferred, floor, width);
  if (pixels != floor || last >= floor) return pixels;
  for (const FigureText& f : figures) {
    if (!f.text.empty() && width(f.text, pixels) > f.width) return sharedFigureSize(figures, floor - 1, last, width);
  }
  return pixels;
}

}  // namespace vlq
