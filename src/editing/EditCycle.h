#pragma once
// What follows every change of a cell: the undo record, the reset of the
// analysis marks, the recalculation, the modified marker and the timing
// message; and the grid's other reactions (Delete key, corner caption).

#include <string>

#include "editing/EditHistory.h"
#include "sheet/Sheet.h"

namespace vlq {

class Workbench;

// The old text of `cell`, kept for the undo record of the edit that follows.
void TakeCellSnapshot(Workbench& bench, CellPos cell);
// The in-place editor is about to open on `cell`.
void onEditingStarted(Workbench& bench, CellPos cell);
// The end of one edit of the snapshot's cell.
void FinishCellEdit(Workbench& bench);
// "*" at the end of the title (once) and the Save button enabled.
void MarkModified(Workbench& bench);
// Toolbar buttons 4 (Redo) and 5 (Undo) take the state of their menu items,
// which follow the history.
void SyncUndoRedoButtons(Workbench& bench);
// A command's record becomes an undo step, the Edit menu and the buttons
// follow; a record that changed nothing is dropped.
void pushCommandStep(Workbench& bench, UndoRecord record);

// A left click made `cell` the current cell: position box, highlight lines, hint.
void OnSheetClicked(Workbench& bench, CellPos cell);
void OnSheetMouseMove(Workbench& bench);

void onDeleteKey(Workbench& bench);
void onCurrentCellChanged(Workbench& bench, CellPos cell);
// A new document: no cell is chosen, so no row or column command acts, until
// the user chooses one; the position box empties.
void forgetCurrentCell(Workbench& bench);
void onSheetDoubleClicked(Workbench& bench, CellPos cell);

// Edit > Undo / Redo and toolbar buttons 5 / 4: one step, the labels and
// buttons brought up to date, and the matrix recalculated.
void undoCommand(Workbench& bench);
void redoCommand(Workbench& bench);
// After `cell` changed: when it holds a copy of a name (Workbench::setItemName),
// every other copy takes it.
void spreadName(Workbench& bench, CellPos cell);

// Names whose copy in sheet row 1 an undo or redo put back reach their other
// copies.
void RefreshCaptionLabels(Workbench& bench);

}  // namespace vlq
