#pragma once
// The grid as a spreadsheet: a selected range, Delete on it, Select all, and
// copy, cut and paste through the system clipboard as tab-separated text.
// Each command that changes cells is one undo step with one recalculation.
//
// The columns are the user's: "right" of a cell is the next block the grid
// shows (a merged block counts once, a column of no width is passed over), and
// "down" is the row after the block. Copy and paste walk the same way, so a
// copied range pasted back lands where it came from.

#include <string>

#include "sheet/Sheet.h"

namespace vlq {

class Workbench;

// The user selected `range` (the current cell's block when one cell is
// selected): the workbench keeps it, the position box shows it.
void onSelectionChanged(Workbench& bench, Block range);
// Edit > Select all inputs (Ctrl+A): every input cell's rectangle.
void selectInputArea(Workbench& bench);
// Delete / Backspace: one cell as onDeleteKey clears it; a range clears every
// input cell in it.
void clearSelection(Workbench& bench);
// Edit > Copy / Cut / Paste.
void copySelection(Workbench& bench);
void cutSelection(Workbench& bench);
void pasteClipboard(Workbench& bench);

// The position box's text: "row/column" of `current`, or "top/left:bottom/right"
// while the selection is a range that holds it.
std::string positionText(const Sheet& sheet, Block selection, CellPos current);
// Shows positionText for the current cell in the position box.
void showCellPosition(Workbench& bench);
// More than one block the user sees lies in `range`.
bool isRange(const Sheet& sheet, Block range);

}  // namespace vlq
