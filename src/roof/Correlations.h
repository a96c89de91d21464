#pragma once
// Setting correlations with the pens and showing which pair a mark joins.

#include <string>

#include "roof/Roof.h"

namespace vlq {

class Workbench;

// A click on pen box 1..3 that left it `checked`: at most one pen stays checked.
void OnPenClicked(Workbench& bench, int box, bool checked);
void OnMarkLeftPress(Workbench& bench, int mark);
void OnMarkMouseMove(Workbench& bench, int mark);
// Right press shows the pair: both caption labels highlighted, a three-line tip.
void OnMarkRightPress(Workbench& bench, int mark);
void OnMarkRightRelease(Workbench& bench);
// View > Mark correlation (right-click).
void ToggleMarkCorrelation(Workbench& bench);

// For screen readers: the two requirements a mark joins and its state.
std::string MarkDescription(const Workbench& bench, int mark);

}  // namespace vlq
