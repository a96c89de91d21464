/*
 * Drives the editor's edit cycle end to end on a fake TestBench: typed edits, the Delete key, undo
 * and redo, caption label renames and the highlight frame lines. The Editor fixture starts each
 * test untitled and clean with Save disabled, and replays a cell edit the way the in-place editor
 * would. Each test then checks the sheet text, the undo and redo stacks, the modified title and
 * Save button, and the fake shell's messages, prompts and busy flags. Several tests require that
 * every copy of an item name (label caption, sheet row 1, rating-set name cell, chart point)
 * changes and reverts together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "fakes/TestBench.h"

namespace vlq {
namespace {

using namespace region;
using test::TestBench;

// A bench as the editor starts: untitled, clean, Save disabled.
struct Editor : TestBench {
  // The untitled title and a disabled Save form the clean state that the isModified and Save
  // checks compare against.
  Editor() : TestBench(Language::English) {
    bench.setTitle(bench.untitledTitle());
    bench.setToolbarEnabled(kSaveButton, false);
  }
  // Types `text` into (r, c) through the in-place editor.
  void edit(int r, int c, const std::string& text) {
    // The calls come in the in-place editor's order: current cell, start of editing, new text,
    // finish. The tests expect records, rejections and recalculation to follow from this sequence.
    bench.currentCell = {r, c};
    onEditingStarted(bench, {r, c});
    sheet.setText(r, c, text);
    FinishCellEdit(bench);
  }
  // Delete acts on the current cell, so the helper moves the cursor first.
  void press(int r, int c) {
    bench.currentCell = {r, c};
    onDeleteKey(bench);
  }
  // The history and the toolbar button must agree, so a test fails if either lags the other.
  bool undoOn() const { return bench.history.canUndo() && bench.toolbarEnabled[kUndoButton]; }
  bool redoOn() const { return bench.history.canRedo() && bench.toolbarEnabled[kRedoButton]; }
};

TEST(EditCycle, UndoAndRedoStepThroughTheHistoryAndRecalculate) {
  Editor e;
  e.edit(7, 18, "2");  // importance, so relationships weigh
  e.edit(7, 21, "1");
  e.edit(7, 21, "3");
  e.edit(8, 18, "1");
  e.edit(8, 21, "9");
  EXPECT_EQ(e.sheet.text(22, 21), "15");  // 2*3 + 1*9
  const std::size_t records = e.bench.history.undoStack().size();
  EXPECT_TRUE(e.undoOn());
  EXPECT_FALSE(e.redoOn());

  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(8, 21), "");
  // Undoing the (8, 21) edit leaves 2*3 = 6, because the empty cell adds nothing.
  EXPECT_EQ(e.sheet.text(22, 21), "6");
  EXPECT_TRUE(e.redoOn());
  undoCommand(e.bench);  // (8, 18) back to empty
  // This undo returns (7, 21) from 3 to 1, so the total becomes 2*1 = 2.
  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(7, 21), "1");
  EXPECT_EQ(e.sheet.text(22, 21), "2");
  redoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(7, 21), "3");
  redoCommand(e.bench);
  redoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(8, 21), "9");
  EXPECT_EQ(e.sheet.text(22, 21), "15");
  EXPECT_FALSE(e.redoOn());
  EXPECT_TRUE(e.undoOn());
  // After everything is redone, the stack is back at its earlier size, so undo and redo move
  // records between stacks without adding any.
  EXPECT_EQ(e.bench.history.undoStack().size(), records);

  // A new edit after an undo drops the redo history.
  undoCommand(e.bench);
  e.edit(9, 24, "1");
  EXPECT_FALSE(e.redoOn());
  EXPECT_TRUE(e.bench.history.redoStack().empty());
}

TEST(EditCycle, UndoAllTheWayDisablesIt) {
  Editor e;
  e.edit(7, 21, "1");
  undoCommand(e.bench);
  // Once the only record is undone, Undo turns off and Redo turns on.
  EXPECT_FALSE(e.undoOn());
  undoCommand(e.bench);  // nothing left: harmless
  EXPECT_FALSE(e.undoOn());
  EXPECT_TRUE(e.redoOn());
}

TEST(EditCycle, UndoMarksTheDocumentModified) {
  Editor e;
  e.edit(7, 21, "9");
  e.bench.setTitle(e.bench.untitledTitle());  // as after a save
  e.bench.setToolbarEnabled(kSaveButton, false);
  // The title and Save were reset as after a save, so the undo must mark the document modified
  // again.
  undoCommand(e.bench);
  EXPECT_TRUE(e.bench.isModified());
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
}

TEST(EditCycle, SameTextMarksButRecordsNothing) {
  Editor e;
  e.edit(7, 0, "Quiet");
  const std::size_t records = e.bench.history.undoStack().size();
  e.bench.setTitle(e.bench.untitledTitle());
  e.bench.setToolbarEnabled(kSaveButton, false);
  // The fake clock advances 16 before the repeated edits, yet the timing pane still reports 0 Sec.
  e.time.now += 16;
  e.edit(7, 0, "Quiet");
  e.edit(7, 0, "Quiet");
  // Typing the same text again adds no record, yet the title gains a single "*" and Save is
  // enabled.
  EXPECT_EQ(e.bench.history.undoStack().size(), records);
  EXPECT_EQ(e.bench.title(), "Velquor (VLQ  v3.3) - Untitled.vlq*");  // exactly one "*"
  EXPECT_TRUE(e.bench.toolbarEnabled[kSaveButton]);
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (Calculation): 0 Sec.");
  // Each of the three edits sets the shell busy and clears it again, one true/false pair per edit,
  // even when nothing is recorded.
  EXPECT_EQ(e.shell.busyChanges, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST(EditCycle, AnEditClearsTheAnalysisMarks) {
  Editor e;
  e.sheet.setText(7, 0, "Quiet");
  e.sheet.setText(7, kAbsoluteColumn, "5");
  // markWeights colours the sheet and checks the Top3 menu item; any later edit must undo both.
  markWeights(e.bench, MarkKind::Top3);
  ASSERT_TRUE(e.bench.menus.markTop3);
  e.edit(9, 0, "x");
  EXPECT_FALSE(e.bench.menus.markTop3);
  EXPECT_EQ(e.sheet.cell(7, 0).look.foreground, colour::kBlack);
}

TEST(EditCycle, ARejectedValueIsRestoredAndLeavesNoRecord) {
  Editor e;
  e.edit(7, 21, "9");
  // A rule refuses "2" after "9": the cell goes back to "9", one message is shown, and no record
  // is added.
  e.edit(7, 21, "2");
  EXPECT_EQ(e.sheet.text(7, 21), "9");
  ASSERT_EQ(e.shell.messages.size(), 1u);
  ASSERT_EQ(e.bench.history.undoStack().size(), 1u);  // the accepted "9" only
  // The one record, for the accepted "9", holds empty data, the same as the cell's text before
  // that edit.
  EXPECT_EQ(e.bench.history.undoStack().back().data, "");
}

TEST(EditCycle, TheTimingLeavesOutTheTimeARuleMessageStaysOpen) {
  Editor e;
  // The fake shell advances the clock by 4000 while the rule message is open; the timing pane
  // still shows 0 Sec, so that wait is not counted.
  e.shell.duringMessage = [&] { e.time.now += 4000; };
  e.edit(7, 21, "2");
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.bench.statusText(kTimingPane), "Time Consumption (Calculation): 0 Sec.");
}

TEST(DeleteKey, DataEmptyAndReadOnlyCells) {
  Editor e;
  e.edit(7, 21, "9");
  e.bench.setTitle(e.bench.untitledTitle());
  const std::size_t records = e.bench.history.undoStack().size();

  e.press(7, 92);  // read-only: nothing at all
  EXPECT_FALSE(e.bench.isModified());
  // Row 7, column 92 holds "1" from the start and keeps it.
  EXPECT_EQ(e.sheet.text(7, 92), "1");

  e.press(7, 21);
  EXPECT_EQ(e.sheet.text(7, 21), "");
  EXPECT_EQ(e.sheet.cell(7, 21).look.background, colour::kWhite);
  // Clearing a data cell adds one record and resets its background to white.
  EXPECT_EQ(e.bench.history.undoStack().size(), records + 1);
  EXPECT_TRUE(e.bench.isModified());

  e.press(9, 24);  // already empty: no record, but modified
  EXPECT_EQ(e.bench.history.undoStack().size(), records + 1);

  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(7, 21), "9");
  EXPECT_EQ(e.sheet.cell(7, 21).look.background, colour::kRed);  // recoloured by the pass
}

TEST(DeleteKey, SalesPointGoesBackToOneAndTheWeightsFollowAsOneStep) {
  Editor e;
  e.edit(7, 18, "5");
  e.edit(7, 87, "2");
  e.edit(7, 90, "4");
  e.edit(7, 96, "1.5");
  EXPECT_EQ(e.sheet.text(7, kAbsoluteColumn), "15");
  const std::size_t records = e.bench.history.undoStack().size();

  // Delete on column 96 sets the value back to "1" rather than empty, with no message. The
  // absolute weight follows within the same record: 15 at 1.5 becomes 10 at 1, a factor of 1.5.
  e.press(7, 96);
  EXPECT_EQ(e.sheet.text(7, 96), "1");
  EXPECT_TRUE(e.shell.messages.empty());
  EXPECT_EQ(e.sheet.text(7, kAbsoluteColumn), "10");
  EXPECT_EQ(e.bench.history.undoStack().size(), records + 1);

  // A single undo restores both the 1.5 and the weight of 15.
  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(7, 96), "1.5");
  EXPECT_EQ(e.sheet.text(7, kAbsoluteColumn), "15");
  redoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(7, 96), "1");
  EXPECT_EQ(e.sheet.text(7, kAbsoluteColumn), "10");
}

TEST(DeleteKey, NameBlocksClearEveryCopyAsOneStep) {
  Editor e;
  // setItemName fills the label; the sheet copies in rows 1 and 24 are set by hand here.
  e.bench.setItemName(2, "Noise");
  e.sheet.setText(1, 21, "Noise");
  e.bench.setItemName(22, "Alpha");
  e.sheet.setText(1, 81, "Alpha");
  e.sheet.setText(24, 0, "Alpha");

  // Delete at column 20, the block's first column, clears label 2 and its row 1 copy at column 21.
  e.press(1, 20);
  EXPECT_EQ(e.bench.labels[2].caption(), "");
  EXPECT_EQ(e.sheet.text(1, 21), "");
  EXPECT_TRUE(e.bench.isModified());
  // Label 22's block starts at column 80; clearing it also reaches the row 24 name cell and the
  // first chart point.
  e.press(1, 80);
  EXPECT_EQ(e.bench.labels[22].caption(), "");
  EXPECT_EQ(e.sheet.text(1, 81), "");
  EXPECT_EQ(e.sheet.text(24, 0), "");
  EXPECT_EQ(e.bench.charts[0].points[0].name, "");

  // Undo takes back the two block deletes in reverse order, each as one step.
  undoCommand(e.bench);
  EXPECT_EQ(e.bench.labels[22].caption(), "Alpha");
  EXPECT_EQ(e.sheet.text(24, 0), "Alpha");
  undoCommand(e.bench);
  EXPECT_EQ(e.bench.labels[2].caption(), "Noise");
  EXPECT_EQ(e.sheet.text(1, 21), "Noise");

  // Not the first column of a block: nothing is cleared, but the document is marked.
  e.bench.setTitle(e.bench.untitledTitle());
  e.press(1, 21);
  EXPECT_EQ(e.bench.labels[2].caption(), "Noise");
  EXPECT_TRUE(e.bench.isModified());
}

TEST(CornerCaption, EditableOnlyAfterADoubleClickUntilTheCursorMoves) {
  Editor e;
  // The corner caption at (1, 0) stays read-only until a double-click lands on it. A double-click
  // on another cell leaves it locked, and moving the cursor away locks it again.
  ASSERT_TRUE(e.sheet.isReadOnly(1, 0));
  onSheetDoubleClicked(e.bench, {7, 0});
  EXPECT_TRUE(e.sheet.isReadOnly(1, 0));
  onSheetDoubleClicked(e.bench, {1, 0});
  EXPECT_FALSE(e.sheet.isReadOnly(1, 0));
  onCurrentCellChanged(e.bench, {7, 0});
  EXPECT_TRUE(e.sheet.isReadOnly(1, 0));
}

TEST(CaptionLabels, ConfirmedEditIsOneUndoableStep) {
  Editor e;
  e.bench.setItemName(5, "Old");
  e.sheet.setText(1, 30, "Old");
  // A single press on label 5 moves the current cell to (1, 30), the label's row 1 cell.
  onLabelLeftPress(e.bench, 5);
  EXPECT_EQ(e.bench.currentCell, (CellPos{1, 30}));
  // The fake prompt opened by the double-click returns the queued answer, and it is shown the
  // current caption "Old".
  e.shell.textAnswers.push_back(std::string("Weight"));
  onLabelDoubleClick(e.bench, 5);
  ASSERT_EQ(e.shell.prompts.size(), 1u);
  EXPECT_EQ(e.shell.prompts[0].first, "请输入（Please input）：");
  EXPECT_EQ(e.shell.prompts[0].second, "Old");
  EXPECT_EQ(e.bench.labels[5].caption(), "Weight");
  EXPECT_EQ(e.sheet.text(1, 30), "Weight");
  // The label background returns to white once the prompt closes.
  EXPECT_EQ(e.bench.labels[5].background, colour::kWhite);
  EXPECT_TRUE(e.bench.isModified());
  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(1, 30), "Old");
  EXPECT_EQ(e.bench.labels[5].caption(), "Old");
}

TEST(CaptionLabels, CancelledUnchangedAndEmptyEdits) {
  Editor e;
  e.bench.setItemName(5, "Same");
  e.sheet.setText(1, 30, "Same");
  // A null answer stands for a cancelled prompt: nothing changes and nothing is marked.
  e.shell.textAnswers.push_back(std::nullopt);
  onLabelDoubleClick(e.bench, 5);
  EXPECT_FALSE(e.bench.isModified());
  EXPECT_TRUE(e.bench.history.undoStack().empty());

  // Confirming the unchanged name marks the document but records nothing.
  e.shell.textAnswers.push_back(std::string("Same"));
  onLabelDoubleClick(e.bench, 5);
  EXPECT_TRUE(e.bench.history.undoStack().empty());
  EXPECT_TRUE(e.bench.isModified());

  // An empty answer clears the name, and the label's hover hint then invites input.
  e.shell.textAnswers.push_back(std::string());
  onLabelDoubleClick(e.bench, 5);
  EXPECT_EQ(e.sheet.text(1, 30), "");
  onLabelMouseMove(e.bench, 5);
  EXPECT_EQ(e.shell.hints.back().second, "double click and type...");
}

TEST(CaptionLabels, TheTintFollowsTheTheme) {
  // Each theme has its own tint shown on the label while the prompt is open; afterwards the
  // background is white again.
  for (const auto& [theme, tint] :
       {std::pair{Theme::Grey, 0xC0C0C0u}, {Theme::Blue, 0x0088FFu}, {Theme::Green, 0x80E000u}}) {
    Editor e;
    e.bench.setTheme(theme);
    Rgb whileAsking = 0;
    // duringPrompt runs while the prompt is up, so it sees the tint that the finished call has
    // already removed.
    e.shell.duringPrompt = [&] { whileAsking = e.bench.labels[3].background; };
    e.shell.textAnswers.push_back(std::nullopt);
    onLabelDoubleClick(e.bench, 3);
    EXPECT_EQ(whileAsking, tint);
    EXPECT_EQ(e.bench.labels[3].background, colour::kWhite);
  }
}

TEST(CaptionLabels, RenamingACompetitorReachesEveryCopy) {
  Editor e;
  e.bench.setItemName(23, "Beta");
  e.sheet.setText(1, 84, "Beta");
  e.sheet.setText(25, 0, "Beta");
  OnSheetClicked(e.bench, {25, 0});  // the name copy now runs from the cells to the labels
  e.shell.textAnswers.push_back(std::string("Gamma"));
  onLabelDoubleClick(e.bench, 23);
  EXPECT_EQ(e.sheet.text(1, 84), "Gamma");
  EXPECT_EQ(e.sheet.text(25, 0), "Gamma");
  EXPECT_EQ(e.bench.labels[23].caption(), "Gamma");
  EXPECT_EQ(e.bench.charts[0].points[1].name, "Gamma");
  EXPECT_EQ(e.bench.charts[1].points[1].name, "Gamma");

  // After a click on another cell, the undo still brings every copy, chart point included, back to
  // "Beta".
  OnSheetClicked(e.bench, {7, 18});
  undoCommand(e.bench);
  EXPECT_EQ(e.sheet.text(1, 84), "Beta");
  EXPECT_EQ(e.bench.labels[23].caption(), "Beta");
  EXPECT_EQ(e.sheet.text(25, 0), "Beta");
  EXPECT_EQ(e.bench.charts[0].points[1].name, "Beta");
}

// A caption is read by anyone and written by the workbench alone.
static_assert(!std::is_copy_assignable_v<CaptionLabel>);
// caption() returns a const reference, so a caller can read the name but cannot assign through it.
static_assert(std::is_same_v<decltype(std::declval<CaptionLabel&>().caption()), const std::string&>);

// Every way a name changes goes through the one writer: each copy (the
// caption, sheet row 1 and a rating set's name cell) holds the new name, and
// one undo and one redo bring every copy back and forth together.
TEST(CaptionLabels, EveryRenameWritesAndUndoesEveryCopy) {
  // ratingSetsOnly marks a rename path that exists only for labels 22 and up, which own a
  // rating-set name cell.
  struct Rename {
    const char* how;
    std::function<void(Editor&, int label)> run;
    const char* expected;
    bool ratingSetsOnly = false;
  };
  const Rename renames[] = {
      {"the label's input box",
       [](Editor& e, int label) {
         e.shell.textAnswers.push_back(std::string("New"));
         onLabelDoubleClick(e.bench, label);
       },
       "New"},
      {"the Delete key on the name block", [](Editor& e, int label) { e.press(kNameRow, labelFirstColumn(label)); },
       ""},
      {"typed into sheet row 1", [](Editor& e, int label) { e.edit(kNameRow, labelColumn(label), "New"); }, "New"},
      {"typed into the name cell",
       [](Editor& e, int label) { e.edit(kRatingSets[label - 22].technicalRow, kTextColumn, "New"); }, "New", true},
  };
  // Labels from 22 index kRatingSets by label - 22 and have a third copy in that set's name cell
  // at kTextColumn.
  const auto expectCopies = [](const Editor& e, int label, const std::string& name) {
    EXPECT_EQ(e.bench.labels[label].caption(), name);
    EXPECT_EQ(e.sheet.text(kNameRow, labelColumn(label)), name);
    if (label >= 22) {
      EXPECT_EQ(e.sheet.text(kRatingSets[label - 22].technicalRow, kTextColumn), name);
    }
  };
  // Labels 2, 13 and 21 have no rating set, while 22 to 24 do, so the name-cell path runs only for
  // the last three.
  for (const int label : {2, 13, 21, 22, 23, 24}) {
    for (const Rename& rename : renames) {
      if (rename.ratingSetsOnly && label < 22) continue;
      SCOPED_TRACE(std::string(rename.how) + ", label " + std::to_string(label));
      Editor e;
      e.bench.setItemName(label, "Old");
      expectCopies(e, label, "Old");
      rename.run(e, label);
      expectCopies(e, label, rename.expected);
      // Each rename, whatever its path, must leave exactly one record.
      EXPECT_EQ(e.bench.history.undoStack().size(), 1u);
      undoCommand(e.bench);
      expectCopies(e, label, "Old");
      redoCommand(e.bench);
      expectCopies(e, label, rename.expected);
    }
  }
}

// Every door through which a rating-set name changes leaves its three copies
// equal, so no later undo, redo or recalculation can bring back a stale one.
TEST(CaptionLabels, RatingSetNamesSurviveEverySequence) {
  struct Step {
    const char* what;
    std::function<void(Editor&, int label, int nameRow, int rowOneColumn)> run;
    const char* expected;  // the name every copy holds afterwards
  };
  // The click on (7, 18) comes first, so the cell being typed into is not the last one clicked.
  const auto typeIntoNameCell = [](Editor& e, int, int nameRow, int) {
    // Reached with the arrow keys: the last click was elsewhere.
    OnSheetClicked(e.bench, {7, 18});
    e.edit(nameRow, 0, "Typed");
  };
  const std::vector<std::vector<Step>> sequences = {
      {{"type into the name cell", typeIntoNameCell, "Typed"},
       {"edit another cell", [](Editor& e, int, int, int) { e.edit(7, 18, "3"); }, "Typed"},
       {"undo the other edit", [](Editor& e, int, int, int) { undoCommand(e.bench); }, "Typed"},
       {"redo it", [](Editor& e, int, int, int) { redoCommand(e.bench); }, "Typed"},
       {"undo it again", [](Editor& e, int, int, int) { undoCommand(e.bench); }, "Typed"},
       {"undo the name", [](Editor& e, int, int, int) { undoCommand(e.bench); }, "Old"},
       {"redo the name", [](Editor& e, int, int, int) { redoCommand(e.bench); }, "Typed"}},
      {{"type into the name cell", typeIntoNameCell, "Typed"},
       {"cancel the label's input box",
        [](Editor& e, int label, int, int) {
          e.shell.textAnswers.push_back(std::nullopt);
          onLabelDoubleClick(e.bench, label);
        },
        "Typed"},
       {"recalculate after a click on another cell",
        [](Editor& e, int, int, int) {
          // Recalculating after a click elsewhere must not copy a stale name back over the typed
          // one.
          OnSheetClicked(e.bench, {9, 21});
          Recalculate(e.bench);
        },
        "Typed"}},
      {{"rename through the label",
        [](Editor& e, int label, int, int) {
          e.shell.textAnswers.push_back(std::string("Renamed"));
          onLabelDoubleClick(e.bench, label);
        },
        "Renamed"},
       {"click the name cell, then undo",
        [](Editor& e, int, int nameRow, int) {
          // Clicking the name cell before the undo must not stop the undo from reverting all
          // copies.
          OnSheetClicked(e.bench, {nameRow, 0});
          undoCommand(e.bench);
        },
        "Old"},
       {"redo", [](Editor& e, int, int, int) { redoCommand(e.bench); }, "Renamed"}},
      {{"delete the name block after a click on the name cell",
        [](Editor& e, int, int nameRow, int rowOneColumn) {
          OnSheetClicked(e.bench, {nameRow, 0});
          // labelColumn gives the row 1 column; the name block begins one column to its left,
          // where Delete clears the name.
          e.press(1, rowOneColumn - 1);
        },
        ""},
       {"undo", [](Editor& e, int, int, int) { undoCommand(e.bench); }, "Old"}},
  };
  // Every sequence runs on a fresh Editor for each rating set, and after each step all four copies
  // must match.
  for (const RatingSet& set : kRatingSets) {
    for (const auto& sequence : sequences) {
      Editor e;
      e.bench.setItemName(set.label, "Old");
      const int column = labelColumn(set.label);
      for (const Step& step : sequence) {
        step.run(e, set.label, set.technicalRow, column);
        SCOPED_TRACE(std::string("label ") + std::to_string(set.label) + ", after: " + step.what);
        EXPECT_EQ(e.bench.labels[set.label].caption(), step.expected);
        EXPECT_EQ(e.sheet.text(kNameRow, column), step.expected);
        EXPECT_EQ(e.sheet.text(set.technicalRow, kTextColumn), step.expected);
        // Chart 0's points are indexed by label - 22, the same order as kRatingSets.
        EXPECT_EQ(e.bench.charts[0].points[set.label - 22].name, step.expected);
      }
    }
  }
}

TEST(HighlightLines, FramesForLabelsAndCells) {
  Editor e;
  // A cell at row r and column c starts at X + c*w, Y + r*h, with w and h as the column width and
  // row height.
  const int X = 1, Y = 160, w = 18, h = 30;
  e.bench.lines.setGeometry(X, Y, w, h);
  const auto& lines = e.bench.lines;
  const auto visible = [&](std::initializer_list<int> ns) {
    for (int n = 1; n <= 8; ++n) {
      const bool expected = std::find(ns.begin(), ns.end(), n) != ns.end();
      EXPECT_EQ(lines.line(n).visible, expected) << "line " << n;
    }
  };

  OnSheetClicked(e.bench, {9, 21});
  visible({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(lines.line(1).rect.top, Y + 9 * h);
  EXPECT_EQ(lines.line(2).rect.top, Y + 10 * h);
  EXPECT_EQ(lines.line(5).rect.top, Y + 9 * h + 1);
  EXPECT_EQ(lines.line(3).rect.left, X + 20 * w - 1);
  EXPECT_EQ(lines.line(4).rect.left, X + 23 * w - 1);
  EXPECT_EQ(lines.line(7).rect.left, X + 20 * w);

  onLabelLeftPress(e.bench, 13);  // units 53..56, technical requirement 12
  visible({3, 4, 7, 8});
  EXPECT_EQ(lines.line(3).rect.left, X + 53 * w - 1);
  EXPECT_EQ(lines.line(4).rect.left, X + 56 * w - 1);

  OnSheetClicked(e.bench, {1, 0});  // the corner caption spans rows 1..6
  EXPECT_EQ(lines.line(2).rect.top, Y + 7 * h);
  EXPECT_EQ(lines.line(5).rect.height, 6 * h + 1);
  visible({1, 2, 5, 6});  // column 0 hides the column frame

  // Rows 22 and 23 show no frame while the column mark is on.
  for (int row : {22, 23}) {
    OnSheetClicked(e.bench, {row, 21});
    visible({});
  }
  // Columns 92, 98 and 101 show only the row frame.
  for (int column : {92, 98, 101}) {
    OnSheetClicked(e.bench, {9, column});
    visible({1, 2, 5, 6});
  }
  // Column 96 frames columns 95 to 97, with lines at X + 95w - 1 and X + 98w - 1.
  OnSheetClicked(e.bench, {9, 96});
  EXPECT_EQ(lines.line(3).rect.left, X + 95 * w - 1);
  EXPECT_EQ(lines.line(4).rect.left, X + 98 * w - 1);

  // The column mark starts on, so one toggle turns it off.
  toggleMarkColumn(e.bench);
  EXPECT_FALSE(e.bench.menus.markColumn);
  OnSheetClicked(e.bench, {22, 21});  // without the column frame, rows 22 and 23 show the row frame
  visible({1, 2, 5, 6});
  toggleMarkRow(e.bench);
  visible({});
  // Turning the row mark back on shows nothing until the next click.
  toggleMarkRow(e.bench);
  visible({});  // nothing until the next click
  OnSheetClicked(e.bench, {8, 21});
  visible({1, 2, 5, 6});
  // hideHighlightLines hides all eight lines.
  hideHighlightLines(e.bench);
  visible({});
}

}  // namespace
}  // namespace vlq
