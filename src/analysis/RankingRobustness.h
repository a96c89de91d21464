#pragma once
// The Ranking robustness window's state and commands: opened from the
// Analysis menu, refilled after every recalculation while it is open, closed
// by a language switch.

#include "analysis/Robustness.h"

namespace vlq {

class Workbench;

// What the window shows; `open` is whether it exists.
struct RobustnessView {
  bool open = false;
  RankingRobustness result;
  RobustnessSection section;
};

// The analysis of the document as it stands, on copies of its inputs.
RankingRobustness analyseDocument(const Workbench& bench);

void ShowRankingRobustness(Workbench& bench);
// Refills an open window; a closed one costs nothing.
void refreshRankingRobustness(Workbench& bench);
void CloseRankingRobustnessIfOpen(Workbench& bench);

}  // namespace vlq
