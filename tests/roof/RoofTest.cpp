/*
 * Tests the roof, the triangle of correlation marks over the 20 technical requirements. It covers
 * the mapping between requirement pairs and mark numbers, the mark rectangles, guide lines and hit
 * test at several zooms, and the pen tools and right-press highlighting. It also covers mark
 * descriptions, the All correlations window, undo shared with cell edits, and keyboard moves
 * between marks. RoofBench starts untitled with Save disabled and names technical requirements 1
 * to 4 T1 to T4.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Language.h"
#include "editing/EditCycle.h"
#include "fakes/Editor.h"
#include "fakes/TestBench.h"
#include "roof/Correlations.h"
#include "roof/Overview.h"
#include "roof/RoofGeometry.h"

namespace vlq {
namespace {

using test::Editor;
using test::TestBench;

TEST(RoofIndex, PairsAndNumbers) {
  const struct {
    int i, j, mark;
  } cases[] = {{1, 2, 1}, {19, 20, 19}, {1, 3, 20}, {18, 20, 37}, {1, 20, 190}, {2, 4, 21}, {10, 15, 0}};
  for (const auto& c : cases) {
    // A zero in the table means no fixed number: for (10, 15), only the round trip through
    // markPair is checked.
    const int mark = c.mark ? c.mark : MarkIndex(c.i, c.j);
    EXPECT_EQ(MarkIndex(c.i, c.j), mark);
    EXPECT_EQ(markPair(mark), std::make_pair(c.i, c.j));
  }
  // Both cases fit MarkNumber(m) == m + 99.
  EXPECT_EQ(MarkNumber(190), 289);
  EXPECT_EQ(MarkNumber(1), 100);
  // Every pair has its own mark, and level d holds 20 - d of them.
  std::array<int, 20> perLevel{};
  std::set<int> seen;
  for (int i = 1; i <= 20; ++i)
    for (int j = i + 1; j <= 20; ++j) {
      seen.insert(MarkIndex(i, j));
      ++perLevel[j - i];
    }
  EXPECT_EQ(seen.size(), 190u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 190);
  for (int d = 1; d <= 19; ++d) EXPECT_EQ(perLevel[d], 20 - d);
}

TEST(RoofGeometry, WorkedExampleAndLines) {
  // U = 18 gives columns of 3U = 54 pixels, so 20 requirements make the width 1080 and the roof is
  // 160 high. A Rect is left, top, width, height, so mark 1 spans x from 49 to 59.
  const RoofGeometry roof(18);
  EXPECT_EQ(roof.width(), 1080);
  EXPECT_EQ(roof.markRect(1), (Rect{49, 149, 10, 6}));
  EXPECT_EQ(roof.markRect(190), (Rect{535, 5, 10, 6}));
  EXPECT_EQ(roof.guideLine(1), (LineSegment{0, 160, 540, 0}));     // left side up to the apex
  EXPECT_EQ(roof.guideLine(2), (LineSegment{1080, 160, 540, 0}));  // right side
  EXPECT_EQ(roof.guideLine(3), (LineSegment{54, 160, 567, 8}));
  EXPECT_EQ(roof.guideLine(40), (LineSegment{54, 160, 27, 152}));
  EXPECT_EQ(roof.markAt(50, 150), 1);
  EXPECT_EQ(roof.markAt(540, 7), 190);
  // A point that falls on no mark gives 0.
  EXPECT_EQ(roof.markAt(5, 5), 0);
  // Each mark sits where the strips of its two requirements cross, inside the roof.
  for (int m = 1; m <= kMarkCount; ++m) {
    const Rect r = roof.markRect(m);
    const auto [i, j] = markPair(m);
    const double centre = r.left + 5;
    // The centre of mark (i, j) lies midway across the span of columns i to j. For (1, 2) that is
    // 2 × 54 / 2 = 54, the boundary between their columns.
    EXPECT_NEAR(centre, (i - 1 + j) * 54 / 2.0, 1.0) << m;
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom(), 160);
  }
}

// At 200 % (U doubles with the zoom) the roof is the same drawing twice as large.
TEST(RoofGeometry, ZoomScalesHeightAndMarks) {
  const RoofGeometry roof(36, 200);
  // At 200 %, with U = 36, every length is doubled, from the height of 320 down to each mark's
  // rectangle.
  EXPECT_EQ(roof.height(), 320);
  EXPECT_EQ(roof.markRect(1), (Rect{98, 298, 20, 12}));
  EXPECT_EQ(roof.guideLine(3), (LineSegment{108, 320, 1134, 16}));
  EXPECT_EQ(roof.markAt(100, 300), 1);
  // At 50 % a mark is still large enough to hit.
  const RoofGeometry small(9, 50);
  EXPECT_EQ(small.height(), 80);
  EXPECT_EQ(small.markRect(190).width, 5);
  EXPECT_EQ(small.markRect(190).height, 3);
  // Hitting each mark's top-left pixel must find that mark, even at 50 % where a mark is 5 by 3
  // pixels.
  for (int m = 1; m <= kMarkCount; ++m) EXPECT_EQ(small.markAt(small.markRect(m).left, small.markRect(m).top), m);
}

struct RoofBench : TestBench {
  RoofBench() : TestBench(Language::English) {
    // Fixes the starting title and Save state so that later tests can see exactly what each action
    // changes.
    bench.setTitle(bench.untitledTitle());
    bench.setToolbarEnabled(kSaveButton, false);
    // Item t + 1 names technical requirement t.
    for (int t = 1; t <= 4; ++t) bench.setItemName(t + 1, "T" + std::to_string(t));
  }
};

TEST(Pens, AtMostOneIsCheckedAndNoPenRefusesThePress) {
  RoofBench r;
  // Without a checked pen, a left press is refused with a Stop message and the document stays
  // unmodified.
  onMarkLeftPress(r.bench, 5);
  ASSERT_EQ(r.shell.messages.size(), 1u);
  EXPECT_EQ(r.shell.messages[0].text, "Please select the left checkbox first!");
  EXPECT_EQ(r.shell.messages[0].icon, MessageIcon::Stop);
  EXPECT_FALSE(r.bench.isModified());

  onPenClicked(r.bench, 1, true);
  // Pens are exclusive: checking pen 2 unchecks pen 1, and unchecking pen 2 leaves none, reported
  // as 0.
  onPenClicked(r.bench, 2, true);
  EXPECT_FALSE(r.bench.roof.IsChecked(1));
  EXPECT_TRUE(r.bench.roof.IsChecked(2));
  onPenClicked(r.bench, 2, false);
  EXPECT_EQ(r.bench.roof.checkedPen(), 0);

  onPenClicked(r.bench, 3, true);
  // Pen 3 clears. On a mark that is already None it still marks the document modified and enables
  // Save, but records no undo step, so only the two real changes are counted below.
  onMarkLeftPress(r.bench, 7);  // the clear pen on a mark that is already none
  EXPECT_TRUE(r.bench.isModified());
  EXPECT_TRUE(r.bench.toolbarEnabled[kSaveButton]);
  onPenClicked(r.bench, 1, true);
  onMarkLeftPress(r.bench, 7);
  EXPECT_EQ(r.bench.roof.GetState(7), CorrelationState::Positive);
  onPenClicked(r.bench, 2, true);
  onMarkLeftPress(r.bench, 7);
  EXPECT_EQ(r.bench.roof.GetState(7), CorrelationState::Negative);
  // Each change is an undo step; the clear pen on a mark that had none is not.
  EXPECT_EQ(r.bench.history.undoStack().size(), 2u);
}

TEST(Pairs, RightPressHighlightsBothLabelsAndTellsThePair) {
  RoofBench r;
  r.bench.setItemName(4, "Noise");
  r.bench.setItemName(8, "Weight");
  const int mark = MarkIndex(3, 7);
  r.bench.roof.SetState(mark, CorrelationState::Positive);
  onMarkRightPress(r.bench, mark);
  for (int label : {4, 8}) {
    // Requirements 3 and 7 are shown by labels 4 and 8, which get a navy gradient and white text.
    EXPECT_EQ(r.bench.labels[label].gradient, std::optional<Rgb>(0x000080u));
    EXPECT_EQ(r.bench.labels[label].textColour, colour::kWhite);
  }
  EXPECT_FALSE(r.bench.labels[5].gradient);
  ASSERT_FALSE(r.shell.hints.empty());
  EXPECT_EQ(r.shell.hints.back().second, "[Positive correlation]\nNoise\nWeight");
  EXPECT_EQ(r.shell.hints.back().first, (HintTarget{HintTarget::Mark, mark}));

  onMarkRightRelease(r.bench);
  // On release, all 20 technical labels, from 2 to 21, lose the gradient and return to black text.
  for (int label = 2; label <= 21; ++label) {
    EXPECT_FALSE(r.bench.labels[label].gradient);
    EXPECT_EQ(r.bench.labels[label].textColour, colour::kBlack);
  }
  EXPECT_EQ(r.shell.hints.back().second, "");

  onMarkMouseMove(r.bench, mark);
  EXPECT_EQ(r.shell.hints.back().second, "Right click to view the correlation");
  // With the correlation display turned off, a right press neither highlights labels nor adds a
  // hint, and moving over a mark shows an empty tip.
  toggleMarkCorrelation(r.bench);
  EXPECT_FALSE(r.bench.menus.markCorrelation);
  const std::size_t hints = r.shell.hints.size();
  onMarkRightPress(r.bench, mark);
  EXPECT_FALSE(r.bench.labels[4].gradient);
  EXPECT_EQ(r.shell.hints.size(), hints);
  onMarkMouseMove(r.bench, mark);
  EXPECT_EQ(r.shell.hints.back().second, "");  // no tip while the display is off
  toggleMarkCorrelation(r.bench);
  // Turning the display back on tells the user how to use it, with an Information icon.
  ASSERT_EQ(r.shell.messages.size(), 1u);
  EXPECT_EQ(r.shell.messages[0].text, "Right click to display the correlation.");
  EXPECT_EQ(r.shell.messages[0].icon, MessageIcon::Information);
}

// A requirement without a name is named by its number alone.
TEST(Pairs, MarksDescribeThemselves) {
  const struct {
    Language language;
    const char* name1;
    const char* name20;
    const char* description;
  } cases[] = {
      {Language::English, "T1", "T20", "Technical requirements 1 \"T1\" and 20 \"T20\": Negative correlation"},
      {Language::English, "T1", "", "Technical requirements 1 \"T1\" and 20: Negative correlation"},
      {Language::English, "", "", "Technical requirements 1 and 20: Negative correlation"},
      {Language::English, "50%2", "", "Technical requirements 1 \"50%2\" and 20: Negative correlation"},
      {Language::Chinese, "T1", "", "技术需求 1「T1」 与 20：负相关"},
      {Language::Chinese, "", "", "技术需求 1 与 20：负相关"},
  };
  for (const auto& c : cases) {
    RoofBench r;
    switchLanguage(r.bench, c.language);
    r.bench.setItemName(2, c.name1);
    r.bench.setItemName(21, c.name20);
    r.bench.roof.SetState(MarkIndex(1, 20), CorrelationState::Negative);
    EXPECT_EQ(markDescription(r.bench, MarkIndex(1, 20)), c.description);
  }
}

TEST(Overview, ListsInTableOrderWithCounts) {
  RoofBench r;
  r.bench.roof.SetState(MarkIndex(1, 2), CorrelationState::Positive);
  r.bench.roof.SetState(MarkIndex(3, 4), CorrelationState::Negative);
  r.bench.roof.SetState(MarkIndex(1, 3), CorrelationState::Positive);
  r.bench.roof.SetState(MarkIndex(19, 20), CorrelationState::Positive);
  // The window lists marks in the order of their numbers, the bottom row first. That is why (19,
  // 20), mark 19, comes before (1, 3), mark 20. Requirements 19 and 20 have no names, which leaves
  // " * ".
  ShowAllCorrelations(r.bench);
  CorrelationOverview o = correlationOverview(r.bench);
  EXPECT_TRUE(o.open);
  EXPECT_EQ(o.title, "All correlations");
  EXPECT_EQ(o.positiveList, "1) T1 * T2\n2)  * \n3) T1 * T3\n");  // (19, 20) before (1, 3)
  EXPECT_EQ(o.negativeList, "1) T3 * T4\n");
  EXPECT_EQ(o.positiveHeading, "Positive correlation (3)");
  EXPECT_EQ(o.negativeHeading, "Negative correlation (1)");
  EXPECT_EQ(o.note, "Statistics direction: from left to right, from the bottom to the top");

  onPenClicked(r.bench, 1, true);
  // Any change to the roof through a pen closes the window.
  onMarkLeftPress(r.bench, 100);  // a changed roof closes the window
  EXPECT_FALSE(r.bench.overview.open);

  r.bench.roof.clearAll();
  switchLanguage(r.bench, Language::Chinese);
  ShowAllCorrelations(r.bench);
  o = correlationOverview(r.bench);
  // An empty roof still shows both headings, each with a count of 0.
  EXPECT_EQ(o.positiveHeading, "正相关（0）");
  EXPECT_EQ(o.negativeHeading, "负相关（0）");
  EXPECT_EQ(o.positiveList, "");
  switchLanguage(r.bench, Language::English);  // a language switch closes it
  EXPECT_FALSE(r.bench.overview.open);
}

TEST(Overview, ClearCorrelationsAsksFirst) {
  RoofBench r;
  r.bench.roof.SetState(3, CorrelationState::Positive);
  ShowAllCorrelations(r.bench);
  r.shell.answers.push_back(Answer::No);
  // Answering No leaves the mark, the modified flag and the window as they were.
  ClearCorrelations(r.bench);
  ASSERT_EQ(r.shell.messages.size(), 1u);
  EXPECT_EQ(r.shell.messages[0].text, "Do you want to clear all correlations (roof) ?");
  EXPECT_EQ(r.shell.messages[0].title, "Warning:");
  EXPECT_EQ(r.shell.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(r.bench.roof.GetState(3), CorrelationState::Positive);
  EXPECT_FALSE(r.bench.isModified());
  EXPECT_TRUE(r.bench.overview.open);

  r.shell.answers.push_back(Answer::Yes);
  ClearCorrelations(r.bench);
  EXPECT_EQ(r.bench.roof.GetState(3), CorrelationState::None);
  EXPECT_TRUE(r.bench.isModified());
  // RoofBench disabled Save, and clearing does not enable it again.
  EXPECT_FALSE(r.bench.toolbarEnabled[kSaveButton]);  // Save keeps its state
  EXPECT_FALSE(r.bench.overview.open);
  r.shell.answers.push_back(Answer::Yes);
  // Clearing an empty roof still sets the modified flag, and the title shows a single "*".
  ClearCorrelations(r.bench);  // an empty roof: still one "*"
  EXPECT_EQ(r.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq*");
}

// The roof's changes and the cells' share one history, undone in the order
// they were made, whatever undoes them (menu, toolbar or Ctrl+Z all run undoCommand).
TEST(RoofUndo, InterleavesWithCellEdits) {
  Editor e;
  const int mark = MarkIndex(2, 5);
  // e.edit takes a sheet row and column. Cell (7, 18) is an importance and (7, 21) a relationship,
  // which the steps table reads back.
  e.edit(7, 18, "2");
  onPenClicked(e.bench, 1, true);
  onMarkLeftPress(e.bench, mark);
  e.edit(7, 21, "9");
  // Three steps in the order made: a cell, a mark, then another cell.
  EXPECT_EQ(e.bench.history.undoStack().size(), 3u);
  EXPECT_TRUE(e.bench.toolbarEnabled[kUndoButton]);
  // The All correlations window, opened now, follows the undo.
  ShowAllCorrelations(e.bench);
  EXPECT_EQ(correlationOverview(e.bench).positiveHeading, "Positive correlation (1)");

  const struct {
    const char* importance;
    CorrelationState state;
    const char* relationship;
  } steps[] = {
      {"2", CorrelationState::Positive, "9"},  // as made
      {"2", CorrelationState::Positive, ""},   // the last cell undone
      {"2", CorrelationState::None, ""},       // then the mark
      {"", CorrelationState::None, ""},        // then the first cell
  };
  const auto expectStep = [&](int n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(e.sheet.text(7, 18), steps[n].importance);
    EXPECT_EQ(e.bench.roof.GetState(mark), steps[n].state);
    EXPECT_EQ(e.sheet.text(7, 21), steps[n].relationship);
  };
  for (int n = 1; n <= 3; ++n) {
    const std::size_t refreshes = e.shell.refreshCalls.size();
    undoCommand(e.bench);
    expectStep(n);
    if (n == 2) {
      // Undoing the mark refreshes exactly once, with the roof flag set. The open window stays
      // open and its count drops to 0.
      EXPECT_NE(e.shell.refreshCalls.back() & kRefreshRoof, 0u);  // the roof is drawn again
      EXPECT_EQ(e.shell.refreshCalls.size(), refreshes + 1);
      EXPECT_TRUE(e.bench.overview.open);
      EXPECT_EQ(correlationOverview(e.bench).positiveHeading, "Positive correlation (0)");
    }
  }
  EXPECT_FALSE(e.bench.history.canUndo());
  // Redo runs the steps table backwards and ends at the state as made.
  for (int n = 2; n >= 0; --n) {
    redoCommand(e.bench);
    expectStep(n);
  }
  EXPECT_FALSE(e.bench.history.canRedo());
}

TEST(RoofUndo, ClearCorrelationsIsOneStepAndNoneWhenNothingChanged) {
  Editor e;
  e.bench.roof.SetState(3, CorrelationState::Positive);
  e.bench.roof.SetState(190, CorrelationState::Negative);
  e.shell.answers = {Answer::Yes, Answer::Yes};
  ClearCorrelations(e.bench);
  ASSERT_EQ(e.bench.history.undoStack().size(), 1u);
  // One Command step holds every mark the clear changed, two here, so a single undo restores both.
  EXPECT_EQ(e.bench.history.undoStack()[0].kind, UndoKind::Command);
  EXPECT_EQ(e.bench.history.undoStack()[0].marks.size(), 2u);
  EXPECT_TRUE(e.bench.toolbarEnabled[kUndoButton]);
  ClearCorrelations(e.bench);  // an empty roof: nothing to undo
  EXPECT_EQ(e.bench.history.undoStack().size(), 1u);

  undoCommand(e.bench);
  EXPECT_EQ(e.bench.roof.GetState(3), CorrelationState::Positive);
  EXPECT_EQ(e.bench.roof.GetState(190), CorrelationState::Negative);
  redoCommand(e.bench);
  EXPECT_EQ(e.bench.roof.GetState(3), CorrelationState::None);
  EXPECT_EQ(e.bench.roof.GetState(190), CorrelationState::None);
}

// Space: the checked pen, else none -> positive -> negative -> none; each an undo step.
TEST(RoofKeys, SpaceAppliesThePenOrCyclesTheState) {
  Editor e;
  const int mark = MarkIndex(4, 9);
  // Without a pen, each Space press moves the mark one state along the cycle and records its own
  // undo step.
  const CorrelationState cycle[] = {CorrelationState::Positive, CorrelationState::Negative, CorrelationState::None,
                                    CorrelationState::Positive};
  for (CorrelationState expected : cycle) {
    onMarkActivated(e.bench, mark);
    EXPECT_EQ(e.bench.roof.GetState(mark), expected);
  }
  EXPECT_TRUE(e.shell.messages.empty());  // no "select a pen first" without a pen
  EXPECT_EQ(e.bench.history.undoStack().size(), 4u);
  EXPECT_TRUE(e.bench.isModified());
  onPenClicked(e.bench, 2, true);
  // Pen 2 sets Negative. A second press changes nothing, so it adds no step, and undo brings back
  // Positive.
  onMarkActivated(e.bench, mark);
  onMarkActivated(e.bench, mark);  // the pen again: no change, no step
  EXPECT_EQ(e.bench.roof.GetState(mark), CorrelationState::Negative);
  EXPECT_EQ(e.bench.history.undoStack().size(), 5u);
  undoCommand(e.bench);
  EXPECT_EQ(e.bench.roof.GetState(mark), CorrelationState::Positive);
}

TEST(RoofKeys, ArrowsFollowTheLattice) {
  const struct {
    std::pair<int, int> from;
    RoofStep step;
    std::pair<int, int> to;
  } cases[] = {
      {{5, 6}, RoofStep::Left, {4, 5}}, {{5, 6}, RoofStep::Right, {6, 7}},
      {{5, 6}, RoofStep::Up, {4, 7}},   {{4, 7}, RoofStep::Down, {5, 6}},
      {{1, 2}, RoofStep::Left, {1, 2}}, {{19, 20}, RoofStep::Right, {19, 20}},  // ends of the bottom row
      {{5, 6}, RoofStep::Down, {5, 6}}, {{1, 20}, RoofStep::Up, {1, 20}},       // bottom, apex
      {{1, 2}, RoofStep::Up, {1, 3}},   {{19, 20}, RoofStep::Up, {18, 20}},     // up the slopes
      {{1, 19}, RoofStep::Up, {1, 20}}, {{2, 20}, RoofStep::Up, {1, 20}},
      {{3, 5}, RoofStep::Down, {3, 4}}, {{1, 20}, RoofStep::Down, {2, 19}},
      {{1, 9}, RoofStep::Left, {1, 9}}, {{12, 20}, RoofStep::Right, {12, 20}},  // the slopes are edges too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(neighbourMark(MarkIndex(c.from.first, c.from.second), c.step), MarkIndex(c.to.first, c.to.second))
        << c.from.first << "," << c.from.second << " step " << static_cast<int>(c.step);
  }
  // Left undoes Right wherever Right moved.
  for (int m = 1; m <= kMarkCount; ++m) {
    const int right = neighbourMark(m, RoofStep::Right);
    // Checked only where Right actually moved, since a mark at an edge stays where it is.
    if (right != m) EXPECT_EQ(neighbourMark(right, RoofStep::Left), m);
  }
}

TEST(RoofKeys, F6GoesBackToTheLastMark) {
  RoofBench r;
  focusRoof(r.bench);
  // The first focus with no mark chosen yet starts at mark 1 and asks for a focus refresh.
  EXPECT_EQ(r.bench.keyboardMark, 1);
  EXPECT_EQ(r.shell.refreshCalls.back(), kRefreshRoofFocus);
  onMarkArrow(r.bench, 1, RoofStep::Right);
  EXPECT_EQ(r.bench.keyboardMark, 2);
  // A click on a mark also records it, so F6 returns to it.
  onMarkFocused(r.bench, 150);  // a click on a mark
  focusRoof(r.bench);
  EXPECT_EQ(r.bench.keyboardMark, 150);
  const std::size_t refreshes = r.shell.refreshCalls.size();
  // A step blocked at the edge still makes the pressed mark the keyboard mark, but nothing is
  // redrawn.
  onMarkArrow(r.bench, MarkIndex(1, 2), RoofStep::Left);  // at the edge: stays, nothing to show
  EXPECT_EQ(r.bench.keyboardMark, MarkIndex(1, 2));
  EXPECT_EQ(r.shell.refreshCalls.size(), refreshes);
}

}  // namespace
}  // namespace vlq
