#include "app/Recalculation.h"

#include <optional>

#include "analysis/Charts.h"
#include "analysis/RankingRobustness.h"
#include "app/Workbench.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

bool ValidateSheet(Workbench& bench) {
  Sheet& sheet = bench.sheet;
  Sheet::Batch batch(sheet);
  const std::optional<RuleFailure> failure = checkInputRegions(sheet);
  if (!failure) return true;
  bench.message(ruleMessage(failure->rule), MessageIcon::Stop);
  const CellPos at = failure->cell;
  // Only the cell being edited has a known previous text; any other rejected
  // cell (e.g. read from a file) goes back to its region's default.
  sheet.setText(at.row, at.column,
                at == bench.edit.previousCell ? bench.edit.previousCellText : regionDefault(at.row, at.column));
  colourRelationshipCell(sheet, at);
  return false;
}

bool Recalculate(Workbench& bench) {
  Sheet& sheet = bench.sheet;
  Sheet::Batch batch(sheet);
  const MatrixInputs inputs = readInputs(sheet);
  bench.columnRelationSum = sumRelations(inputs);
  if (!ValidateSheet(bench)) return false;
  computeResults(sheet, inputs, bench.columnRelationSum);
  FeedCharts(bench);
  refreshRankingRobustness(bench);
  return true;
}

}  // namespace vlq
