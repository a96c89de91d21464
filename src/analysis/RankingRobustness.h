#pragma once
// The Ranking robustness window's state and commands: opened from the
// Analysis menu, refilled after every recalculation while it is open, closed
// by a language switch. The refill (2,000 trials) waits until the edit that
// asked for it is on screen, so an edit is as quick with the window open.

#include "analysis/Robustness.h"

namespace vlq {

class Workbench;

// What the window shows; `open` is whether it exists.
struct RobustnessView {
  bool open = false;
  // The figures are of the document before the last recalculation; the window
  // asks for refillRankingRobustness once that edit is painted.
  bool stale = false;
  RankingRobustness result;
  RobustnessSection section;
};

// The analysis of the document as it stands, on copies of its inputs.
RankingRobustness analyseDocument(const Workbench& bench);

// Opens the window with the figures of the document as it stands.
void showRankingRobustness(Workbench& bench);
// After a recalculation: marks an open window's figures stale and tells the
// window, without running the analysis; a closed window costs nothing.
void refreshRankingRobustness(Workbench& bench);
// Runs the analysis again for stale figures of an open window and shows them.
void refillRankingRobustness(Workbench& bench);
void closeRankingRobustnessIfOpen(Workbench& bench);

}  // namespace vlq
