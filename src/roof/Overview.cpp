/*
 * Builds the All correlations window's text from the roof and the caption labels each time it is
 * asked for, and opens, closes and clears it. Only the open flag is stored; ClearCorrelations sets
 * every mark to none as one undo step and then closes the window.
 */
#include "roof/Overview.h"

#include "app/Workbench.h"
#include "editing/CaptionEdits.h"
#include "roof/Correlations.h"

namespace vlq {

CorrelationOverview correlationOverview(const Workbench& bench) {
  CorrelationOverview o;
  o.open = bench.overview.open;
  o.title = bench.tr(TextId::OverviewTitle);
  o.note = bench.tr(TextId::OverviewNote);
  int positive = 0;
  int negative = 0;
  // Table order: neighbours first, left to right, then pairs further apart.
  for (int mark = 1; mark <= kMarkCount; ++mark) {
    const CorrelationState state = bench.roof.GetState(mark);
    if (state == CorrelationState::None) continue;
    const auto [i, j] = markPair(mark);
    const bool isPositive = state == CorrelationState::Positive;
    // The two lists are numbered apart, so the first positive and the first negative pair are both
    // "1)", e.g. "1) A * B".
    const int number = isPositive ? ++positive : ++negative;
    std::string& list = isPositive ? o.positiveList : o.negativeList;
    list +=
        std::to_string(number) + ") " + bench.labels[i + 1].caption() + " * " + bench.labels[j + 1].caption() + "\n";
  }
  const auto heading = [&](TextId name, int count) {
    // Legend, opening text, count and closing text; a list with no marks still gets a heading,
    // with count 0.
    return bench.tr(name) + bench.tr(TextId::OverviewOpen) + std::to_string(count) + bench.tr(TextId::OverviewClose);
  };
  o.positiveHeading = heading(TextId::OverviewPositive, positive);
  o.negativeHeading = heading(TextId::OverviewNegative, negative);
  return o;
}

void ShowAllCorrelations(Workbench& bench) {
  bench.overview.open = true;
  bench.refresh(kRefreshRoof);
}

void CloseAllCorrelationsIfOpen(Workbench& bench) {
  if (!bench.overview.open) return;
  bench.overview.open = false;
  bench.refresh(kRefreshRoof);
}

void ClearCorrelations(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  hideHighlightLines(bench);
  // Any answer but Yes leaves the roof and the undo history as they were.
  if (bench.message(TextId::ClearCorrelationsQuestion, MessageIcon::Warning, MessageButtons::YesNo) != Answer::Yes)
    return;
  const Roof before = bench.roof;
  bench.roof.clearAll();
  recordRoofChange(bench, before);
  // Only the marker: the Save button keeps its state here.
  if (!bench.isModified()) bench.setTitle(bench.title() + "*");
  bench.refresh(kRefreshRoof);
  CloseAllCorrelationsIfOpen(bench);
}

}  // namespace vlq
