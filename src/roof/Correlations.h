#pragma once
// Setting correlations with the pens or the keyboard and showing which pair a
// mark joins.

#include <string>

#include "roof/Roof.h"

namespace vlq {

class Workbench;

// A click on pen box 1..3 that left it `checked`: at most one pen stays checked.
void onPenClicked(Workbench& bench, int box, bool checked);
// The checked pen on the mark, as one undo step (none when the mark keeps its state).
void onMarkLeftPress(Workbench& bench, int mark);
void onMarkMouseMove(Workbench& bench, int mark);
// Right press shows the pair: both caption labels highlighted, a three-line tip.
void onMarkRightPress(Workbench& bench, int mark);
void onMarkRightRelease(Workbench& bench);
// View > Mark correlation (right-click).
void toggleMarkCorrelation(Workbench& bench);

// The roof by keyboard. Which way an arrow key goes on the roof's lattice.
enum class RoofStep { Left, Right, Up, Down };
// The mark next to `mark` that way, or `mark` itself at the roof's edge.
// Left and Right keep to the level (the pair shifted by one); Up and Down keep
// to the mark's column (the pair widened or narrowed by one on each side) and,
// where the column ends at a slope or the bottom row, go to the nearest mark
// on the next level.
int neighbourMark(int mark, RoofStep step);
// View > Go to correlations (F6): the keyboard goes to the mark it had last, else mark 1.
void focusRoof(Workbench& bench);
// A mark got the keyboard (by F6, an arrow or a click): it is the one F6 comes back to.
void onMarkFocused(Workbench& bench, int mark);
// An arrow key on `mark`.
void onMarkArrow(Workbench& bench, int mark, RoofStep step);
// Space on a mark (and a screen reader's press): the checked pen as a left
// press does; with no pen checked, the next state of none, positive, negative.
void onMarkActivated(Workbench& bench, int mark);

// For screen readers: the two requirements a mark joins and its state.
std::string markDescription(const Workbench& bench, int mark);

// One undo step for what changed on the roof since `before`; nothing when nothing did.
void recordRoofChange(Workbench& bench, const Roof& before);

}  // namespace vlq
