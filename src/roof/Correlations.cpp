/*
 * Turns pen clicks, mouse presses and keys on the roof's marks into correlation changes, pair
 * highlights and hints. Every state change goes through setMark, which marks the document
 * modified, copies the roof, sets the mark, records the difference as an undo step and closes the
 * All correlations window. A right press colours the caption labels of the mark's pair and keeps
 * the mark in shownMark, so the right release can clear its tip. The keyboard's current mark lives
 * in keyboardMark; arrows move it with neighbourMark and F6 returns to it.
 */
#include "roof/Correlations.h"

#include <initializer_list>
#include <utility>

#include "app/AccessibleNames.h"
#include "app/Workbench.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"

namespace vlq {

namespace {

// The gradient both caption labels of a positive or a negative mark get while it is right-pressed.
constexpr Rgb kPositiveFill = 0x000080;
constexpr Rgb kNegativeFill = 0xC06000;

// The pen legend of a state without its leading blanks.
std::string stateName(const Workbench& bench, CorrelationState state) {
  // None only breaks, so it shares the fallback below with any value outside the enum.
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

// Undoes a right-press highlight: no gradient, black on white.
void plain(CaptionLabel& label) {
  label.gradient.reset();
  label.background = colour::kWhite;
  label.textColour = colour::kBlack;
}

// Pen box number to state; the Clear pen (3) and no pen (0) both give None, so the Clear pen sets
// marks to none.
CorrelationState penState(int pen) {
  if (pen == static_cast<int>(Pen::Positive)) return CorrelationState::Positive;
  if (pen == static_cast<int>(Pen::Negative)) return CorrelationState::Negative;
  return CorrelationState::None;
}

// What a pen or Space does to a mark: the document is modified even when the
// mark already had the state, but only a real change is an undo step.
void setMark(Workbench& bench, int mark, CorrelationState state) {
  Workbench::RefreshBatch refresh(bench);
  MarkModified(bench);
  // The copy must be taken before SetState: recordRoofChange compares it with the roof afterwards,
  // so a copy taken later would record nothing.
  const Roof before = bench.roof;
  bench.roof.SetState(mark, state);
  recordRoofChange(bench, before);
  bench.refresh(kRefreshRoof);
  CloseAllCorrelationsIfOpen(bench);
}

// True only for a pair on the roof: both numbers in 1..kTechnicalCount and i strictly below j, so
// (0, 1), (5, 5) and (20, 21) are off it.
bool isPair(int i, int j) { return i >= 1 && i < j && j <= region::kTechnicalCount; }

}  // namespace

// Unchecking a box leaves the others as they are, so no pen may be checked; a later left press
// then only shows the select-a-pen message.
void onPenClicked(Workbench& bench, int box, bool checked) {
  bench.roof.SetChecked(box, checked);
  if (checked) {
    for (int other = 1; other <= 3; ++other)
      if (other != box) bench.roof.SetChecked(other, false);
  }
  bench.refresh(kRefreshRoof);
}

void recordRoofChange(Workbench& bench, const Roof& before) {
  pushCommandStep(bench, recordRoofCommand(before, bench.roof));
}

void onMarkLeftPress(Workbench& bench, int mark) {
  Workbench::RefreshBatch refresh(bench);
  hideHighlightLines(bench);
  const int pen = bench.roof.checkedPen();
  // No pen checked: the roof and the undo history stay untouched.
  if (pen == 0) {
    bench.message(TextId::SelectPenFirst, MessageIcon::Stop);
    return;
  }
  setMark(bench, mark, penState(pen));
}

void onMarkMouseMove(Workbench& bench, int mark) {
  hideHighlightLines(bench);
  // Marks with no correlation get no hint; with right-click viewing off the hint is set to empty
  // text.
  if (bench.roof.GetState(mark) == CorrelationState::None) return;
  bench.shell().setHint(HintTarget{HintTarget::Mark, mark},
                        bench.menus.markCorrelation ? bench.tr(TextId::RightClickToView) : "");
}

void onMarkRightPress(Workbench& bench, int mark) {
  hideHighlightLines(bench);
  if (!bench.menus.markCorrelation) return;
  const auto [i, j] = markPair(mark);
  // The caption label of technical requirement n is labels[n + 1].
  CaptionLabel& a = bench.labels[i + 1];
  CaptionLabel& b = bench.labels[j + 1];
  const CorrelationState state = bench.roof.GetState(mark);
  // A mark without a correlation clears both labels and sets shownMark to 0, so the release that
  // follows sets no hint.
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
  // Three lines: the state's legend in brackets, then the caption of requirement i, then that of
  // requirement j.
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
  // The message is shown only when the option is switched on, not when it is switched off.
  if (bench.menus.markCorrelation) bench.message(TextId::RightClickEnabled, MessageIcon::Information);
}

std::string markDescription(const Workbench& bench, int mark) {
  const auto [i, j] = markPair(mark);
  // Fills the accessible template with the references of both requirements and the state's legend,
  // None included.
  return fillIn(bench.tr(TextId::MarkAccessible), {requirementReference(bench, i), requirementReference(bench, j),
                                                   stateName(bench, bench.roof.GetState(mark))});
}

int neighbourMark(int mark, RoofStep step) {
  // An out-of-range mark comes back unchanged and is never looked up.
  if (mark < 1 || mark > kMarkCount) return mark;
  const auto [i, j] = markPair(mark);
  // Nearest first: the mark straight that way, then, where that one is off
  // the roof, the neighbours on the next level.
  const auto firstOnRoof = [mark](std::initializer_list<std::pair<int, int>> pairs) {
    // Pairs are tried in the listed order; the first on the roof wins, and none at all keeps
    // `mark`. Example, Up from mark 1 (1, 2): (0, 3) is off, (1, 3) is mark 20 = 20·1 − 1·2/2 + 1.
    for (const auto& [a, b] : pairs)
      if (isPair(a, b)) return MarkIndex(a, b);
    return mark;
  };
  switch (step) {
    case RoofStep::Left:
      return firstOnRoof({{i - 1, j - 1}});
    case RoofStep::Right:
      return firstOnRoof({{i + 1, j + 1}});
    case RoofStep::Up:
      return firstOnRoof({{i - 1, j + 1}, {i, j + 1}, {i - 1, j}});
    case RoofStep::Down:
      // Down from mark 1 (1, 2): (2, 1), (1, 1) and (2, 2) are all off, so mark 1 stays, the
      // bottom row's edge.
      return firstOnRoof({{i + 1, j - 1}, {i, j - 1}, {i + 1, j}});
  }
  // Reached only by a step value outside the enum.
  return mark;
}

void focusRoof(Workbench& bench) {
  // A keyboardMark of 0 or out of range starts at mark 1.
  if (bench.keyboardMark < 1 || bench.keyboardMark > kMarkCount) bench.keyboardMark = 1;
  bench.refresh(kRefreshRoofFocus);
}

void onMarkFocused(Workbench& bench, int mark) { bench.keyboardMark = mark; }

void onMarkArrow(Workbench& bench, int mark, RoofStep step) {
  const int next = neighbourMark(mark, step);
  // At an edge `next` equals `mark`: keyboardMark is set anyway, but nothing is refreshed.
  bench.keyboardMark = next;
  if (next != mark) bench.refresh(kRefreshRoofFocus);
}

void onMarkActivated(Workbench& bench, int mark) {
  // A checked pen wins, Clear pen included; the cycle below runs only when no box is checked.
  if (bench.roof.checkedPen() != 0) {
    onMarkLeftPress(bench, mark);
    return;
  }
  Workbench::RefreshBatch refresh(bench);
  hideHighlightLines(bench);
  // Each step of the cycle goes through setMark, so each press is an undo step of its own.
  switch (bench.roof.GetState(mark)) {
    case CorrelationState::None:
      setMark(bench, mark, CorrelationState::Positive);
      break;
    case CorrelationState::Positive:
      setMark(bench, mark, CorrelationState::Negative);
      break;
    case CorrelationState::Negative:
      setMark(bench, mark, CorrelationState::None);
      break;
  }
}

}  // namespace vlq
