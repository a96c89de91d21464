#include "roof/Correlations.h"

#include "app/AccessibleNames.h"
#include "app/Workbench.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"

namespace vlq {

namespace {

constexpr Rgb kPositiveFill = 0x000080;
constexpr Rgb kNegativeFill = 0xC06000;

// The pen legend of a state without its leading blanks.
std::string stateName(const Workbench& bench, CorrelationState state) {
  switch (state) {
    case CorrelationState::Positive:
      return bench.tr(TextId::OverviewPositive);
    case CorrelationState::Negative:
      return bench.tr(TextId::OverviewNegative);
    case CorrelationState::None:
      break;
  }
  return bench.tr(TextId::NoCorrelation);
}

void plain(CaptionLabel& label) {
  label.gradient.reset();
  label.background = colour::kWhite;
  label.textColour = colour::kBlack;
}

}  // namespace

void onPenClicked(Workbench& bench, int box, bool checked) {
  bench.roof.SetChecked(box, checked);
  if (checked) {
    for (int other = 1; other <= 3; ++other)
      if (other != box) bench.roof.SetChecked(other, false);
  }
  bench.refresh(kRefreshRoof);
}

void onMarkLeftPress(Workbench& bench, int mark) {
  hideHighlightLines(bench);
  const int pen = bench.roof.checkedPen();
  if (pen == 0) {
    bench.message(TextId::SelectPenFirst, MessageIcon::Stop);
    return;
  }
  MarkModified(bench);
  const CorrelationState state = pen == static_cast<int>(Pen::Positive)   ? CorrelationState::Positive
                                 : pen == static_cast<int>(Pen::Negative) ? CorrelationState::Negative
                                                                          : CorrelationState::None;
  bench.roof.SetState(mark, state);
  bench.refresh(kRefreshRoof);
  CloseAllCorrelationsIfOpen(bench);
}

void onMarkMouseMove(Workbench& bench, int mark) {
  hideHighlightLines(bench);
  if (bench.roof.GetState(mark) == CorrelationState::None) return;
  bench.shell().setHint(HintTarget{HintTarget::Mark, mark},
                        bench.menus.markCorrelation ? bench.tr(TextId::RightClickToView) : "");
}

void onMarkRightPress(Workbench& bench, int mark) {
  hideHighlightLines(bench);
  if (!bench.menus.markCorrelation) return;
  const auto [i, j] = markPair(mark);
  CaptionLabel& a = bench.labels[i + 1];
  CaptionLabel& b = bench.labels[j + 1];
  const CorrelationState state = bench.roof.GetState(mark);
  if (state == CorrelationState::None) {
    plain(a);
    plain(b);
    bench.shownMark = 0;
    bench.refresh(kRefreshLabels);
    return;
  }
  const Rgb fill = state == CorrelationState::Positive ? kPositiveFill : kNegativeFill;
  for (CaptionLabel* label : {&a, &b}) {
    label->gradient = fill;
    label->textColour = colour::kWhite;
  }
  bench.refresh(kRefreshLabels);
  bench.shell().setHint(HintTarget{HintTarget::Mark, mark},
                        "[" + stateName(bench, state) + "]\n" + a.caption() + "\n" + b.caption());
  bench.shownMark = mark;
}

void onMarkRightRelease(Workbench& bench) {
  ClearPairHighlight(bench);
  // The tip goes; the mark it belonged to is remembered until the next right press.
  if (bench.shownMark != 0) bench.shell().setHint(HintTarget{HintTarget::Mark, bench.shownMark}, "");
}

void toggleMarkCorrelation(Workbench& bench) {
  bench.setMenuCheck(&MenuState::markCorrelation, !bench.menus.markCorrelation);
  if (bench.menus.markCorrelation) bench.message(TextId::RightClickEnabled, MessageIcon::Information);
}

std::string markDescription(const Workbench& bench, int mark) {
  const auto [i, j] = markPair(mark);
  return fillIn(bench.tr(TextId::MarkAccessible), {requirementReference(bench, i), requirementReference(bench, j),
                                                   stateName(bench, bench.roof.GetState(mark))});
}

void focusRoof(Workbench&) {}

}  // namespace vlq
