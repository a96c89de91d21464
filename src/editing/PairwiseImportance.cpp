/*
 * Writes the result of pairwise importance judgements into the sheet. namedCustomerRequirements
 * lists the requirements whose name holds more than blanks. applyPairwiseImportances checks every
 * importance text against its cell's input rule first, then stores the judgements and texts as one
 * undoable command and recalculates.
 */
#include "editing/PairwiseImportance.h"

#include <algorithm>
#include <optional>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "editing/EditCycle.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

std::vector<int> namedCustomerRequirements(const Workbench& bench) {
  std::vector<int> named;
  for (int n = 1; n <= kPairwiseRequirementCount; ++n) {
    const std::string& name = bench.sheet.text(region::customerRow(n), region::kTextColumn);
    // A name of only spaces and tabs counts as unnamed and is left out.
    if (name.find_first_not_of(" \t") != std::string::npos) named.push_back(n);
  }
  return named;
}

bool applyPairwiseImportances(Workbench& bench, const PairwiseJudgements& judgements,
                              const std::vector<RequirementImportance>& importances) {
  // All or nothing: the sheet takes no text here that typing it would be refused.
  for (const auto& [requirement, text] : importances) {
    // Every entry is checked before anything is written, so false leaves the sheet and the
    // judgements unchanged.
    if (requirement < 1 || requirement > kCustomerCount) return false;
    const std::optional<Rule> rule = ruleOfCell({customerRow(requirement), kImportanceColumn});
    if (!rule || !passesRule(*rule, text)) return false;
  }
  const bool cellsChange = std::any_of(importances.begin(), importances.end(), [&](const auto& importance) {
    return bench.sheet.text(customerRow(importance.first), kImportanceColumn) != importance.second;
  });
  // When nothing differs the call succeeds with no undo step, modified marker or recalculation.
  if (!cellsChange && judgements == bench.pairwise) return true;

  // One refresh and one sheet notice for the whole step.
  Workbench::RefreshBatch refresh(bench);
  bench.startOperation();
  bench.shell().setBusy(true);
  {
    Sheet::Batch batch(bench.sheet);
    // The snapshot is taken before the writes so that recordCommand can find every cell they
    // changed.
    const CommandSnapshot before = CommandSnapshot::of(bench.sheet, bench.roof, bench.pairwise);
    bench.pairwise = judgements;
    for (const auto& [requirement, text] : importances)
      bench.sheet.setText(customerRow(requirement), kImportanceColumn, text);
    // The record is made before Recalculate, so it holds only the judgements and importance texts;
    // an undo recalculates the rest itself.
    pushCommandStep(bench, recordCommand(before, bench.sheet, bench.roof, bench.pairwise));
    ResetAnalysisMarks(bench);
    MarkModified(bench);
    Recalculate(bench);
  }
  bench.shell().setBusy(false);
  bench.ShowTimingMessage(Operation::Calculation);
  return true;
}

}  // namespace vlq
