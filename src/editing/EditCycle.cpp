#include "editing/EditCycle.h"

#include <optional>
#include <string>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "editing/RangeCommands.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

void TakeCellSnapshot(Workbench& bench, CellPos cell) {
  bench.edit.snapshotCell = cell;
  bench.edit.cellSnapshot = Sheet::valid(cell.row, cell.column) ? bench.sheet.text(cell.row, cell.column) : "";
}

void onEditingStarted(Workbench& bench, CellPos cell) {
  TakeCellSnapshot(bench, cell);
  bench.edit.previousCell = cell;
  bench.edit.previousCellText = bench.edit.cellSnapshot;
}

namespace {

// One undo step when the snapshot's cell no longer holds its old text; false when it does.
bool RecordCellChange(Workbench& bench) {
  const CellPos cell = bench.edit.snapshotCell;
  if (!Sheet::valid(cell.row, cell.column)) return false;
  if (bench.sheet.text(cell.row, cell.column) == bench.edit.cellSnapshot) return false;
  UndoRecord record;
  record.startRow = cell.row;
  record.startColumn = cell.column;
  record.data = bench.edit.cellSnapshot;
  bench.history.push(std::move(record));
  bench.refresh(kRefreshMenus);
  return true;
}

}  // namespace

void SyncUndoRedoButtons(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  bench.setToolbarEnabled(kRedoButton, bench.history.canRedo());
  bench.setToolbarEnabled(kUndoButton, bench.history.canUndo());
}

void pushCommandStep(Workbench& bench, UndoRecord record) {
  if (record.cells.empty() && record.marks.empty() && !record.pairwise) return;
  bench.history.push(std::move(record));
  bench.refresh(kRefreshMenus);
  SyncUndoRedoButtons(bench);
}

void MarkModified(Workbench& bench) {
  if (!bench.isModified()) bench.setTitle(bench.title() + "*");
  bench.setToolbarEnabled(kSaveButton, true);
}

void spreadName(Workbench& bench, CellPos cell) {
  if (!Sheet::valid(cell.row, cell.column)) return;
  for (const RatingSet& set : kRatingSets) {
    if (cell == CellPos{set.technicalRow, kTextColumn}) {
      bench.setItemName(set.label, bench.sheet.text(cell.row, cell.column));
      return;
    }
  }
  if (cell.row != kNameRow) return;
  for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label) {
    if (cell.column == labelColumn(label)) {
      bench.setItemName(label, bench.sheet.text(cell.row, cell.column));
      return;
    }
  }
}

void FinishCellEdit(Workbench& bench) {
  // One refresh and one sheet notice for the whole cycle: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(bench.sheet);
  bench.startOperation();
  // A name typed into a rating set's name cell reaches its label and row 1
  // in the same step, so an undo or a later name copy cannot bring back the old one.
  spreadName(bench, bench.edit.snapshotCell);
  bench.shell().setBusy(true);
  // The marks were drawn from the weights this pass replaces, so they go
  // first: a box of the pass (a refused value) stands over a sheet without them.
  ResetAnalysisMarks(bench);
  const bool accepted = Recalculate(bench);
  // The record is taken after the pass: a refused value is back to its old
  // text by now, and leaves neither an undo step nor an unsaved document.
  const bool recorded = RecordCellChange(bench);
  SyncUndoRedoButtons(bench);
  if (accepted || recorded) MarkModified(bench);
  bench.ShowTimingMessage(Operation::Calculation);
  bench.shell().setBusy(false);
}

void OnSheetClicked(Workbench& bench, CellPos cell) {
  bench.setCellPositionText(positionText(bench.sheet, bench.selection, cell));
  bench.nameSyncFromLabels =
      !(cell.column == kTextColumn && cell.row >= kFirstTechRatingRow && cell.row < kFirstTechRatingRow + 3);
  bench.lines.placeForCell(cell.row, cell.column, bench.menus.markRow, bench.menus.markColumn);
  bench.refresh(kRefreshLines);
  if (const std::optional<TextId> hint = hintForCell(cell.row, cell.column)) {
    bench.shell().setHint(HintTarget{HintTarget::Sheet, 0}, bench.tr(*hint));
  }
}

void OnSheetMouseMove(Workbench& bench) { bench.shell().setHint(HintTarget{HintTarget::Sheet, 0}, ""); }

void onDeleteKey(Workbench& bench) {
  const CellPos cell = bench.currentCell;
  if (!Sheet::valid(cell.row, cell.column) || bench.sheet.isReadOnly(cell.row, cell.column)) return;
  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(bench.sheet);
  MarkModified(bench);
  ResetAnalysisMarks(bench);
  if (cell.row == kNameRow) {
    // Only the first column of a name block names its item: label k + 1
    // carries the block that starts at labelFirstColumn(k + 1).
    for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label) {
      if (cell.column != labelFirstColumn(label)) continue;
      // Every copy of the name is cleared, as one undoable step.
      bench.setItemName(label, "", Workbench::NameChange::Undoable);
      bench.sheet.setText(kNameRow, cell.column, "");
      FinishCellEdit(bench);
      break;
    }
    return;
  }
  TakeCellSnapshot(bench, cell);
  // A region that may not be empty (the sales point) goes back to its default.
  bench.sheet.setText(cell.row, cell.column, regionDefault(cell.row, cell.column));
  bench.sheet.setBackground({cell.row, cell.column, cell.row, cell.column}, colour::kWhite);
  FinishCellEdit(bench);
}

void onCurrentCellChanged(Workbench& bench, CellPos cell) {
  Workbench::RefreshBatch refresh(bench);
  // A move the logic made itself (MoveCurrentCell) has placed its own lines.
  const bool moved = cell != bench.currentCell;
  bench.currentCell = cell;
  // The corner caption is editable only until the cursor leaves it.
  bench.sheet.setReadOnly({1, 0, 1, 0}, true);
  if (!moved || !Sheet::valid(cell.row, cell.column)) return;
  // Arrows, Tab and Enter move the cursor as a click does: the position box
  // and the highlight lines follow it; the click's hint does not.
  showCellPosition(bench);
  bench.lines.placeForCell(cell.row, cell.column, bench.menus.markRow, bench.menus.markColumn);
  bench.refresh(kRefreshLines);
}

void forgetCurrentCell(Workbench& bench) {
  bench.MoveCurrentCell(-1, -1);
  bench.setCellPositionText("");
}

void onSheetDoubleClicked(Workbench& bench, CellPos cell) {
  if (cell == CellPos{1, 0}) bench.sheet.setReadOnly({1, 0, 1, 0}, false);
}

void RefreshCaptionLabels(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label) {
    const std::string& name = bench.sheet.text(kNameRow, labelColumn(label));
    if (name != bench.labels[label].caption()) bench.setItemName(label, name);
  }
  bench.refresh(kRefreshLabels);
}

namespace {
void stepHistory(Workbench& bench, bool undo) {
  // One refresh and one sheet notice for the whole step: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(bench.sheet);
  bench.startOperation();
  const bool changed = undo ? bench.history.undo(bench.sheet, bench.roof, bench.pairwise)
                            : bench.history.redo(bench.sheet, bench.roof, bench.pairwise);
  bench.refresh(kRefreshMenus);
  RefreshCaptionLabels(bench);
  // The step put back one copy of a name; the others follow it.
  const auto& moved = undo ? bench.history.redoStack() : bench.history.undoStack();
  if (changed && !moved.empty() && moved.back().kind == UndoKind::Cell)
    spreadName(bench, {moved.back().startRow, moved.back().startColumn});
  if (changed && !moved.empty() && !moved.back().marks.empty()) bench.refresh(kRefreshRoof);
  SyncUndoRedoButtons(bench);
  // Weights on screen must match the inputs after every step.
  ResetAnalysisMarks(bench);
  Recalculate(bench);
  if (changed) MarkModified(bench);
}
}  // namespace

void undoCommand(Workbench& bench) { stepHistory(bench, true); }
void redoCommand(Workbench& bench) { stepHistory(bench, false); }

}  // namespace vlq
