/*
 * Paints red the weights among the three highest or lowest on each side, checks this kind's menu
 * item and unchecks the other. Choosing a kind that is already checked clears every mark instead.
 * markWeights gathers the absolute weights of named rows and columns into two Sides and takes each
 * side's marking values. It then repaints every row and technical column inside one refresh batch
 * and one sheet batch.
 */
#include "analysis/Marking.h"

#include <algorithm>
#include <vector>

#include "app/Workbench.h"
#include "sheet/Number.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

// Weights are compared as single-precision values, like the marking always did.
struct Side {
  std::vector<float> weights;
  // With weights 0.4 and 0.4 the total stays 0, so that side counts as having no data below.
  int total = 0;  // whole number: the fraction is dropped after every addition
  void add(double weight) {
    weights.push_back(static_cast<float>(weight));
    total = truncated(total + weight);
  }
  // The first three after sorting; fewer when the side has fewer weights.
  std::vector<float> markingValues(MarkKind kind) {
    if (kind == MarkKind::Top3) {
      std::sort(weights.begin(), weights.end(), std::greater<>());
    } else {
      std::sort(weights.begin(), weights.end());
    }
    // Ties are kept: weights 5, 5, 5, 5 give values {5, 5, 5}, and all four rows match one of
    // them, so more than three can turn red.
    weights.resize(std::min<std::size_t>(weights.size(), 3));
    return weights;
  }
};

bool matches(const std::vector<float>& values, double weight) {
  // Both sides are compared as float, so a weight matches when it rounds to the same float as a
  // marking value.
  return std::find(values.begin(), values.end(), static_cast<float>(weight)) != values.end();
}

void paintCustomerRow(Sheet& sheet, int r, Rgb colour) {
  // Only the text, absolute and relative cells of the row change colour.
  for (int c : {kTextColumn, kAbsoluteColumn, kRelativeColumn}) sheet.setForeground({r, c, r, c}, colour);
}

void paintTechnical(Workbench& bench, int j, Rgb colour) {
  const int c = techColumn(j);
  bench.sheet.setForeground({kTechAbsoluteRow, c, kTechRelativeRow, c}, colour);
  // Labels are indexed one past the technical requirement's number.
  bench.labels[j + 1].textColour = colour;
}

}  // namespace

void markWeights(Workbench& bench, MarkKind kind) {
  Sheet& sheet = bench.sheet;
  Side customer;
  for (int i = 1; i <= kCustomerCount; ++i)
    if (!sheet.text(customerRow(i), kTextColumn).empty()) customer.add(sheet.number(customerRow(i), kAbsoluteColumn));
  Side technical;
  for (int j = 1; j <= kTechnicalCount; ++j)
    if (!sheet.text(kNameRow, techColumn(j)).empty()) technical.add(sheet.number(kTechAbsoluteRow, techColumn(j)));
  const std::vector<float> customerValues = customer.markingValues(kind);
  const std::vector<float> technicalValues = technical.markingValues(kind);

  // Member pointers pick this kind's flag and the other kind's, so one body serves both kinds.
  bool MenuState::*const own = kind == MarkKind::Top3 ? &MenuState::markTop3 : &MenuState::markLast3;
  bool MenuState::*const other = kind == MarkKind::Top3 ? &MenuState::markLast3 : &MenuState::markTop3;
  // Choosing the checked kind again acts as a toggle off.
  if (bench.menus.*own) {
    // Both marks go off (the other one already is).
    ResetAnalysisMarks(bench);
    return;
  }

  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(sheet);
  // A side whose whole-number total is zero or less keeps its colours and does not touch the menu.
  if (customer.total > 0) {
    bench.setMenuCheck(own, true);
    bench.setMenuCheck(other, false);
    for (int i = 1; i <= kCustomerCount; ++i) {
      const int r = customerRow(i);
      paintCustomerRow(sheet, r,
                       matches(customerValues, sheet.number(r, kAbsoluteColumn)) ? colour::kRed : colour::kBlack);
    }
  }
  if (technical.total > 0) {
    bench.setMenuCheck(own, true);
    bench.setMenuCheck(other, false);
    for (int j = 1; j <= kTechnicalCount; ++j) {
      const bool marked = matches(technicalValues, sheet.number(kTechAbsoluteRow, techColumn(j)));
      paintTechnical(bench, j, marked ? colour::kRed : colour::kBlack);
    }
    bench.refresh(kRefreshLabels);
  }
  // Neither side has data, so nothing was checked or painted; pending sheet changes are flushed
  // before the message appears.
  if (customer.total <= 0 && technical.total <= 0) {
    sheet.flush();
    bench.message(TextId::PleaseInputData, MessageIcon::Stop);
  }
  bench.refresh(kRefreshMenus);
}

void ResetAnalysisMarks(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  bench.setMenuCheck(&MenuState::markTop3, false);
  bench.setMenuCheck(&MenuState::markLast3, false);
  Sheet::Batch batch(bench.sheet);
  // Every row and column is painted black, named or not.
  for (int i = 1; i <= kCustomerCount; ++i) paintCustomerRow(bench.sheet, customerRow(i), colour::kBlack);
  for (int j = 1; j <= kTechnicalCount; ++j) paintTechnical(bench, j, colour::kBlack);
  bench.refresh(kRefreshLabels);
}

}  // namespace vlq
