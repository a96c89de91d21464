#include "editing/EditCycle.h"

#include "analysis/Marking.h"
#include "app/Workbench.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

void TakeCellSnapshot(Workbench& bench, CellPos cell) {
  bench.snapshotCell = cell;
  bench.cellSnapshot = Sheet::Valid(cell.row, cell.column) ? bench.sheet.text(cell.row, cell.column) : "";
}

void OnEditingStarted(Workbench& bench, CellPos cell) {
  TakeCellSnapshot(bench, cell);
  bench.previousCell = cell;
  bench.previousCellText = bench.cellSnapshot;
}

void SyncUndoRedoItems(Workbench& bench) {
  bench.menus.undoEnabled = bench.history.canUndo();
  bench.menus.redoEnabled = bench.history.canRedo();
  bench.refresh(kRefreshMenus);
}

namespace {

// One undo step when the snapshot's cell no longer holds its old text.
void RecordCellChange(Workbench& bench) {
  const CellPos cell = bench.snapshotCell;
  if (!Sheet::Valid(cell.row, cell.column)) return;
  if (bench.sheet.text(cell.row, cell.column) == bench.cellSnapshot) return;
  bench.history.Push(UndoRecord{cell.row, cell.column, 0, 0, bench.cellSnapshot, 1});
  SyncUndoRedoItems(bench);
}

}  // namespace

void SyncUndoRedoButtons(Workbench& bench) {
  bench.toolbarEnabled[4] = bench.menus.redoEnabled;
  bench.toolbarEnabled[5] = bench.menus.undoEnabled;
  bench.refresh(kRefreshToolbar);
}

void MarkModified(Workbench& bench) {
  if (!bench.isModified()) bench.setTitle(bench.title() + "*");
  bench.toolbarEnabled[3] = true;
  bench.refresh(kRefreshToolbar);
}

void FinishCellEdit(Workbench& bench) {
  bench.StartOperation();
  RecordCellChange(bench);
  SyncUndoRedoButtons(bench);
  bench.shell().setBusy(true);
  // One after the other on this thread: the marks go before the pass that
  // changes the weights they were drawn from.
  ResetAnalysisMarks(bench);
  bench.Recalculate();
  MarkModified(bench);
  bench.ShowTimingMessage(Operation::Calculation);
  bench.shell().setBusy(false);
}

void OnDeleteKey(Workbench& bench) {
  const CellPos cell = bench.currentCell;
  if (!Sheet::Valid(cell.row, cell.column) || bench.sheet.isReadOnly(cell.row, cell.column)) return;
  MarkModified(bench);
  ResetAnalysisMarks(bench);
  if (cell.row == kNameRow) {
    // Only the first column of a name block (3k + 17) names item k.
    for (int k = 1; k <= 23; ++k) {
      if (cell.column != 3 * k + 17) continue;
      // The name lives in the label, in row 1 and, for a rating set, in its
      // name cell: all of them are cleared, as one undoable step.
      const int nameColumn = 3 * k + 18;
      TakeCellSnapshot(bench, {kNameRow, nameColumn});
      bench.labels[k + 1].caption.clear();
      bench.sheet.setText(kNameRow, cell.column, "");
      bench.sheet.setText(kNameRow, nameColumn, "");
      if (k >= 21) bench.sheet.setText(kFirstTechRatingRow + (k - 21), kTextColumn, "");
      bench.refresh(kRefreshLabels);
      FinishCellEdit(bench);
      break;
    }
    return;
  }
  TakeCellSnapshot(bench, cell);
  bench.sheet.setText(cell.row, cell.column, "");
  bench.sheet.setBackground({cell.row, cell.column, cell.row, cell.column}, colour::kWhite);
  FinishCellEdit(bench);
}

void OnCurrentCellChanged(Workbench& bench, CellPos cell) {
  bench.currentCell = cell;
  // The corner caption is editable only until the cursor leaves it.
  bench.sheet.setReadOnly({1, 0, 1, 0}, true);
}

void OnSheetDoubleClicked(Workbench& bench, CellPos cell) {
  if (cell == CellPos{1, 0}) bench.sheet.setReadOnly({1, 0, 1, 0}, false);
}

void RefreshCaptionLabels(Workbench& bench) {
  for (int i = 1; i <= 23; ++i) bench.labels[i + 1].caption = bench.sheet.text(kNameRow, 3 * i + 18);
  bench.refresh(kRefreshLabels);
}

namespace {
void Step(Workbench& bench, bool undo) {
  bench.StartOperation();
  const bool changed = undo ? bench.history.Undo(bench.sheet) : bench.history.Redo(bench.sheet);
  SyncUndoRedoItems(bench);
  RefreshCaptionLabels(bench);
  SyncUndoRedoButtons(bench);
  // Weights on screen must match the inputs after every step.
  ResetAnalysisMarks(bench);
  bench.Recalculate();
  if (changed) MarkModified(bench);
}
}  // namespace

void UndoCommand(Workbench& bench) { Step(bench, true); }
void RedoCommand(Workbench& bench) { Step(bench, false); }

}  // namespace vlq
