#pragma once
// The grid as a spreadsheet: a selected range, Delete on it, Select all, and
// copy, cut and paste through the system clipboard as tab-separated text.
// Each command that changes cells is one undo step with one recalculation.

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

}  // namespace vlq
