#pragma once
// Setting correlations with the pens and showing which pair a mark joins.

#include <string>

#include "roof/Roof.h"

namespace vlq {

class Workbench;

// A click on pen box 1..3 that left it `checked`: at most one pen stays checked.
void onPenClicked(Workbench& bench, int box, bool checked);
void onMarkLeftPress(Workbench& bench, int mark);
void onMarkMouseMove(Workbench& bench, int mark);
// Right press shows the pair: both caption labels highlighted, a three-line tip.
void onMarkRightPress(Workbench& bench, int mark);
void onMarkRightRelease(Workbench& bench);
// View > Mark correlation (right-click).
void toggleMarkCorrelation(Workbench& bench);
// View > Go to correlations: the keyboard moves into the roof, on its first mark.
void focusRoof(Workbench& bench);

// For screen readers: the two requirements a mark joins and its state.
std::string markDescription(const Workbench& bench, int mark);

}  // namespace vlq
