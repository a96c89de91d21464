/*
 * Drives the robustness window through its open and stale flags: showing opens and refills at
 * once, a recalculation only marks an open window stale, a refill runs the analysis only when it
 * is open and stale and then clears stale, and closing clears both.
 */
#include "analysis/RankingRobustness.h"

#include "app/Workbench.h"

namespace vlq {

using namespace region;

RankingRobustness analyseDocument(const Workbench& bench) {
  std::array<std::string, kTechnicalCount + 1> names;
  // Label j + 1 names requirement j, so names[0] stays empty and names[j] lines up with
  // requirement j.
  for (int j = 1; j <= kTechnicalCount; ++j) names[j] = bench.labels[j + 1].caption();
  return analyseRanking(readInputs(bench.sheet), names);
}

void showRankingRobustness(Workbench& bench) {
  bench.robustness.open = true;
  bench.robustness.stale = true;
  refillRankingRobustness(bench);
}

void refreshRankingRobustness(Workbench& bench) {
  RobustnessView& view = bench.robustness;
  if (!view.open) return;
  view.stale = true;
  bench.refresh(kRefreshRobustness);
}

void refillRankingRobustness(Workbench& bench) {
  RobustnessView& view = bench.robustness;
  // Nothing is computed for a closed window or for figures that are still current.
  if (!view.open || !view.stale) return;
  view.result = analyseDocument(bench);
  view.section = robustnessSection(view.result, bench.language());
  view.stale = false;
  bench.refresh(kRefreshRobustness);
}

void closeRankingRobustnessIfOpen(Workbench& bench) {
  if (!bench.robustness.open) return;
  bench.robustness.open = false;
  bench.robustness.stale = false;
  bench.refresh(kRefreshRobustness);
}

}  // namespace vlq
