#pragma once
// The caption labels over the sheet header: pressing one selects its column,
// double clicking a name label renames it through the edit cycle.

namespace vlq {

class Workbench;

// Left press on label k (1..29): cursor on the label's column, column frame.
void onLabelLeftPress(Workbench& bench, int label);
// Double click on label k (2..24): the input box, then the new name in the
// label and in sheet row 1 as one undoable edit.
void onLabelDoubleClick(Workbench& bench, int label);
// Right press on label k (2..24): the cursor goes on the label's column, so
// that a column command from the Edit menu acts on it.
void onLabelRightPress(Workbench& bench, int label);

// Mouse over caption label k: its tooltip.
void onLabelMouseMove(Workbench& bench, int label);
// Caption labels 2..21 back to plain after a correlation pair was shown.
void ClearPairHighlight(Workbench& bench);

// View > Mark entire row / Mark entire column.
void toggleMarkRow(Workbench& bench);
void toggleMarkColumn(Workbench& bench);
// Hides all eight highlight lines (grid focus lost, commands that change the sheet).
void hideHighlightLines(Workbench& bench);

}  // namespace vlq
