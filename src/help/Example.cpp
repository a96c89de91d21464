/*
 * Replaces the open document with a generated example. showExample first asks settleChanges and
 * stops if that returns false; fillExample can be called directly. fillExample resets the document
 * as new: no path, an untitled title, history forgotten, pairwise judgements emptied, correlation
 * list closed. Inside one sheet batch, writeExample then writes the example's customer rows,
 * names, technical cells and roof, and the workbench recalculates.
 */
#include "help/Example.h"

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/Memo.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

void writeExample(Workbench& bench, const ExampleProject& example) {
  Sheet& sheet = bench.sheet;
  for (int i = 1; i <= kCustomerCount; ++i) {
    const ExampleCustomer& row = example.customers[i - 1];
    const int r = customerRow(i);
    sheet.setText(r, kTextColumn, row.text);
    sheet.setText(r, kImportanceColumn, row.importance);
    // Four rating columns, numbered 1 to 4, from row.ratings[0..3].
    for (int k = 1; k <= 4; ++k) sheet.setText(r, ratingColumn(k), row.ratings[k - 1]);
    sheet.setText(r, kSalesPointColumn, row.salesPoint);
  }
  // Technical requirement j's name is written through label j + 1; the three rating sets are named
  // through their own labels.
  for (int j = 1; j <= kTechnicalCount; ++j) bench.setItemName(j + 1, example.technical[j - 1].name);
  for (int k = 0; k < 3; ++k) bench.setItemName(kRatingSets[k].label, example.ratingSetNames[k]);
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const ExampleTechnical& column = example.technical[j - 1];
    const int c = techColumn(j);
    sheet.setText(kDirectionRow, c, column.direction);
    for (int k = 0; k < 3; ++k) sheet.setText(kFirstTechRatingRow + k, c, column.ratings[k]);
    sheet.setText(kDesignTargetRow, c, column.designTarget);
    // Each technical column carries one relationship cell per customer row, taken from
    // relationships[i - 1].
    for (int i = 1; i <= kCustomerCount; ++i) sheet.setText(customerRow(i), c, column.relationships[i - 1]);
  }
  // Sets the roof states by mark number, from 1 to kMarkCount.
  for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, example.correlations[m]);
  bench.refresh(kRefreshLabels | kRefreshRoof);
}

}  // namespace

void showExample(Workbench& bench, const RandomDraw& draw) {
  if (!settleChanges(bench)) return;
  fillExample(bench, draw);
}

void fillExample(Workbench& bench, const RandomDraw& draw) {
  // One refresh for the whole command: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  bench.startOperation();
  // With the save button disabled and the autosave interval empty, the untitled example starts
  // with no save offered.
  bench.setToolbarEnabled(kSaveButton, false);
  bench.setAutosaveInterval("");
  ResetAnalysisMarks(bench);
  bench.shell().setBusy(true);
  bench.currentPath.clear();
  bench.setTitle(bench.untitledTitle());
  forgetHistory(bench);
  // The list of correlations belongs to the roof being replaced.
  CloseAllCorrelationsIfOpen(bench);
  {
    Sheet::Batch batch(bench.sheet);
    // The example's requirements are new ones: no judgement is about them.
    bench.pairwise = {};
    writeExample(bench, generateExample(bench.language(), draw));
    Recalculate(bench);
  }
  bench.ShowTimingMessage(Operation::Example);
  bench.setStatusText(kSavePane, "");
  bench.shell().setBusy(false);
  refillMemoForNewDocument(bench);
}

}  // namespace vlq
