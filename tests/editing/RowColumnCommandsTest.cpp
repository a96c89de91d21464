/*
 * Tests clearing and deleting rows and columns on a fully filled document. Filled writes every
 * input, name, roof mark and customer-pair judgement, recalculates, and then looks saved. stateOf
 * snapshots cells, captions, marks and judgements. Each action is checked for its own cells, names
 * and marks, and for moving or dropping judgements only on customer row commands. Weights must
 * equal a fresh recalculation, undo and redo must give back the exact snapshots, and refusals must
 * show one stop message in the document's language and change nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "document/NextPhaseCommands.h"
#include "document/ProjectFile.h"
#include "editing/EditCycle.h"
#include "editing/RowColumnCommands.h"
#include "fakes/TempFolder.h"
#include "fakes/TestBench.h"
#include "help/Example.h"
#include "help/ExampleGenerator.h"
#include "roof/Overview.h"

namespace vlq {
namespace {

using namespace region;
using test::TestBench;

using Command = void (*)(Workbench&);

// Everything a command may change and Undo must give back.
struct DocumentState {
  // Every cell's text, row by row, so index r * kColumns + c holds cell r, c.
  std::vector<std::string> cells;
  std::array<std::string, 25> labels;
  // One entry more than kMarkCount, so marks can be indexed from 1.
  std::array<CorrelationState, kMarkCount + 1> marks;
  PairwiseJudgements pairwise;
  bool operator==(const DocumentState&) const = default;
};

DocumentState stateOf(const Workbench& b) {
  DocumentState s;
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) s.cells.push_back(b.sheet.text(r, c));
  for (int k = 0; k <= 24; ++k) s.labels[k] = b.labels[k].caption();
  // Entry 0 holds no mark and is fixed at None so that snapshots compare equal.
  for (int m = 0; m <= kMarkCount; ++m) s.marks[m] = m == 0 ? CorrelationState::None : b.roof.GetState(m);
  s.pairwise = b.pairwise;
  return s;
}

// A judgement for every pair of customer requirements, each its own.
PairwiseJudgements everyJudgement() {
  PairwiseJudgements judgements;
  for (int i = 1; i <= kCustomerCount; ++i)
    for (int j = i + 1; j <= kCustomerCount; ++j) judgements.set(i, j, Judgement{(i * 7 + j * 3) % 17 - 8});
  return judgements;
}

// A clean, saved-looking document with every input filled and a known roof.
struct Filled : TestBench {
  explicit Filled(Language language = Language::English) : TestBench(language) {
    for (int j = 1; j <= kTechnicalCount; ++j) {
      // Technical requirement j's name goes to label j + 1.
      bench.setItemName(j + 1, "T" + std::to_string(j));
      sheet.setText(kDirectionRow, techColumn(j), j % 2 ? "+" : "-");
      for (int row = kFirstTechRatingRow; row <= kDesignTargetRow; ++row)
        sheet.setText(row, techColumn(j), std::to_string(1 + (j + row) % 5));
    }
    const char* names[] = {"Alpha", "Beta", "Us"};
    for (int k = 0; k < 3; ++k) bench.setItemName(kRatingSets[k].label, names[k]);
    for (int i = 1; i <= kCustomerCount; ++i) {
      const int r = customerRow(i);
      sheet.setText(r, kTextColumn, "C" + std::to_string(i));
      sheet.setText(r, kImportanceColumn, std::to_string(1 + i % 9));
      for (int c : {kRatingAColumn, kRatingBColumn, kOwnColumn, kTargetColumn})
        sheet.setText(r, c, std::to_string(1 + (i + c) % 5));
      sheet.setText(r, kSalesPointColumn, i % 3 ? "1.2" : "1.5");
      for (int j = 1; j <= kTechnicalCount; ++j)
        sheet.setText(r, techColumn(j), (i + j) % 4 == 0 ? "" : std::to_string(std::array{1, 3, 9}[(i * j) % 3]));
    }
    for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, static_cast<CorrelationState>(m % 3));
    bench.pairwise = everyJudgement();
    EXPECT_TRUE(Recalculate(bench));
    // Filling and recalculating mark the document modified, so the title and Save button are reset
    // and only a command's own change is seen.
    bench.setTitle(bench.untitledTitle());
    bench.setToolbarEnabled(kSaveButton, false);
  }
  // Sets the current cell directly, without selection events.
  void at(int r, int c) { bench.currentCell = {r, c}; }
};

TEST(RowColumnCommands, RefusalsChangeNothingInBothLanguages) {
  struct Case {
    Command command;
    std::vector<CellPos> positions;
    const char* english;
    const char* chinese;
  };
  // Each position is one where the command is refused, and {-1, -1} stands for no chosen cell.
  const Case cases[] = {
      {clearRow,
       {{1, 21}, {3, 21}, {6, 0}, {22, 21}, {23, 0}, {-1, -1}},
       "The row is forbidden to be cleared!",
       "禁止清空该行！"},
      {clearColumn,
       {{7, 0}, {7, 18}, {7, 92}, {7, 98}, {7, 101}, {7, 17}, {7, 80}, {-1, -1}},
       "The column is forbidden to be cleared!",
       "禁止清空该列！"},
      {deleteRow,
       {{1, 21}, {5, 21}, {22, 21}, {23, 21}, {-1, -1}},
       "The row is forbidden to be deleted!",
       "禁止删除该行！"},
      {deleteColumn,
       {{7, 0}, {7, 18}, {7, 92}, {7, 98}, {7, 101}, {7, 103}, {-1, -1}},
       "The column is forbidden to be deleted!",
       "禁止删除该列！"},
  };
  for (const Language language : {Language::English, Language::Chinese}) {
    for (const Case& c : cases) {
      for (const CellPos at : c.positions) {
        // A fresh document per position, so one refusal cannot affect the next.
        Filled f(language);
        const DocumentState before = stateOf(f.bench);
        const std::size_t steps = f.bench.history.undoStack().size();
        f.at(at.row, at.column);
        c.command(f.bench);
        SCOPED_TRACE(std::to_string(at.row) + "/" + std::to_string(at.column));
        ASSERT_EQ(f.shell.messages.size(), 1u);
        EXPECT_EQ(f.shell.messages[0].text, language == Language::English ? c.english : c.chinese);
        EXPECT_EQ(f.shell.messages[0].title, language == Language::English ? "Message:" : "信息：");
        EXPECT_EQ(f.shell.messages[0].icon, MessageIcon::Stop);
        EXPECT_EQ(stateOf(f.bench), before);
        EXPECT_FALSE(f.bench.isModified());
        EXPECT_EQ(f.bench.history.undoStack().size(), steps);
        EXPECT_EQ(f.bench.statusText(kTimingPane), "");
      }
    }
  }
}

TEST(RowColumnCommands, EveryActionOfTheFourTables) {
  struct Case {
    const char* what;
    Command command;
    CellPos at;
    std::function<void(Filled&, const DocumentState&)> check;
  };
  // True when the cell's text is empty.
  const auto empty = [](const Filled& f, int r, int c) { return f.sheet.text(r, c).empty(); };
  const Case cases[] = {
      {"clear customer requirement 5",
       clearRow,
       {11, 40},
       [&](Filled& f, const DocumentState& before) {
         // Row 11 is requirement 5, and column 40 shows that any cell in the row selects it. Its
         // name, importance, ratings and relationships empty, its sales point returns to 1, and
         // row 12 is untouched.
         for (int c : {0, 18, 81, 84, 87, 90}) EXPECT_TRUE(empty(f, 11, c)) << c;
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 11, techColumn(j)));
         EXPECT_EQ(f.sheet.text(11, 96), "1");
         EXPECT_EQ(f.sheet.text(12, 0), "C6");
         // Requirement 5's judgements go; the others stay as they were.
         for (int a = 1; a <= 15; ++a)
           for (int b = a + 1; b <= 15; ++b)
             EXPECT_EQ(f.bench.pairwise.get(a, b), a == 5 || b == 5 ? std::nullopt : before.pairwise.get(a, b))
                 << a << "," << b;
       }},
      {"clear competitor B's row keeps the name (last click elsewhere)",
       clearRow,
       {25, 30},
       [&](Filled& f, const DocumentState&) {
         // Clearing B's rating row also clears B's ratings in column 84 of the customer rows. The
         // name stays because the last click was not on a name cell. A's column 81 keeps its
         // values.
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 25, techColumn(j)));
         for (int i = 1; i <= 15; ++i) EXPECT_TRUE(empty(f, customerRow(i), 84));
         EXPECT_EQ(f.sheet.text(25, 0), "Beta");
         EXPECT_EQ(f.bench.labels[23].caption(), "Beta");
         EXPECT_FALSE(empty(f, 7, 81));
       }},
      {"clear the design targets",
       clearRow,
       {27, 21},
       [&](Filled& f, const DocumentState&) {
         // Only row 27 is cleared; row 26 keeps its values.
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 27, techColumn(j)));
         EXPECT_FALSE(empty(f, 26, 21));
       }},
      {"clear the directions",
       clearRow,
       {0, 21},
       [&](Filled& f, const DocumentState&) {
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 0, techColumn(j)));
       }},
      {"clear competitor B's column",
       clearColumn,
       {9, 84},
       [&](Filled& f, const DocumentState&) {
         // Clearing B's column also clears its name cell 25,0, its label 23, its cell 1,84 and B's
         // rating row.
         for (int i = 1; i <= 15; ++i) EXPECT_TRUE(empty(f, customerRow(i), 84));
         EXPECT_TRUE(empty(f, 25, 0));
         EXPECT_EQ(f.bench.labels[23].caption(), "");
         EXPECT_TRUE(empty(f, 1, 84));
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 25, techColumn(j)));
       }},
      {"clear the customer targets",
       clearColumn,
       {9, 90},
       [&](Filled& f, const DocumentState&) {
         for (int i = 1; i <= 15; ++i) EXPECT_TRUE(empty(f, customerRow(i), 90));
       }},
      {"clear technical requirement 7 from its zero-width right neighbour",
       clearColumn,
       {9, techColumn(7) + 1},
       [&](Filled& f, const DocumentState& before) {
         // A zero-width column next to requirement 7 acts on requirement 7. Its cells in every
         // listed row empty and label 8 goes blank, while label 9 keeps T8. Every roof mark
         // pairing 7 with another requirement becomes None, and other marks keep their state.
         for (int r : {0, 1, 7, 21, 24, 25, 26, 27}) EXPECT_TRUE(empty(f, r, techColumn(7))) << r;
         EXPECT_EQ(f.bench.labels[8].caption(), "");
         EXPECT_EQ(f.bench.labels[9].caption(), "T8");
         for (int other = 1; other <= 20; ++other) {
           if (other == 7) continue;
           EXPECT_EQ(f.bench.roof.GetState(MarkIndex(std::min(7, other), std::max(7, other))), CorrelationState::None);
         }
         EXPECT_EQ(f.bench.roof.GetState(MarkIndex(1, 2)), before.marks[MarkIndex(1, 2)]);
       }},
      {"clear the sales points",
       clearColumn,
       {9, 96},
       [&](Filled& f, const DocumentState&) {
         // Sales points are reset to 1, not blanked.
         for (int i = 1; i <= 15; ++i) EXPECT_EQ(f.sheet.text(customerRow(i), 96), "1");
       }},
      {"delete customer requirement 1",
       deleteRow,
       {7, 0},
       [&](Filled& f, const DocumentState& before) {
         // Rows 8 to 21 move up one: cell r, c now holds what row r + 1 held, read from the
         // row-major snapshot.
         for (int r = 7; r < 21; ++r)
           for (int c : {0, 18, 81, 84, 87, 90, 96, 21, 78})
             EXPECT_EQ(f.sheet.text(r, c), before.cells[(r + 1) * Sheet::kColumns + c]) << r << "/" << c;
         // The freed last row is blank except for its sales point, which is 1.
         for (int c : {0, 18, 81, 84, 87, 90, 21, 78}) EXPECT_TRUE(empty(f, 21, c));
         EXPECT_EQ(f.sheet.text(21, 96), "1");
         // The judgements move up with their requirements; the last one has none.
         for (int a = 1; a <= 15; ++a)
           for (int b = a + 1; b <= 15; ++b)
             EXPECT_EQ(f.bench.pairwise.get(a, b), b == 15 ? std::nullopt : before.pairwise.get(a + 1, b + 1))
                 << a << "," << b;
       }},
      {"delete customer requirement 15",
       deleteRow,
       {21, 0},
       [&](Filled& f, const DocumentState& before) {
         // Deleting the last requirement only clears its row; nothing moves.
         for (int c : {0, 18, 81, 21}) EXPECT_TRUE(empty(f, 21, c));
         EXPECT_EQ(f.sheet.text(21, 96), "1");
         EXPECT_EQ(f.sheet.text(20, 0), before.cells[20 * Sheet::kColumns]);
         for (int a = 1; a <= 15; ++a)
           for (int b = a + 1; b <= 15; ++b)
             EXPECT_EQ(f.bench.pairwise.get(a, b), b == 15 ? std::nullopt : before.pairwise.get(a, b)) << a << "," << b;
       }},
      {"delete row 27 only clears it",
       deleteRow,
       {27, 33},
       [&](Filled& f, const DocumentState&) {
         for (int j = 1; j <= 20; ++j) EXPECT_TRUE(empty(f, 27, techColumn(j)));
         EXPECT_FALSE(empty(f, 26, 33));
       }},
      {"delete competitor A's column clears it",
       deleteColumn,
       {7, 81},
       [&](Filled& f, const DocumentState&) {
         // Deleting competitor A's column clears its label 22, its name cell 24,0 and its ratings,
         // without shifting anything.
         EXPECT_EQ(f.bench.labels[22].caption(), "");
         EXPECT_TRUE(empty(f, 24, 0));
         EXPECT_TRUE(empty(f, 7, 81));
       }},
      {"delete the sales point column resets it",
       deleteColumn,
       {7, 96},
       [&](Filled& f, const DocumentState&) { EXPECT_EQ(f.sheet.text(7, 96), "1"); }},
      {"delete technical requirement 1",
       deleteColumn,
       {9, 21},
       [&](Filled& f, const DocumentState& before) {
         // Each requirement from 2 to 20 moves one place left, carrying its cells in each listed
         // row and its label.
         for (int j = 1; j <= 19; ++j) {
           for (int r : {0, 1, 7, 15, 21, 24, 25, 26, 27})
             EXPECT_EQ(f.sheet.text(r, techColumn(j)), before.cells[r * Sheet::kColumns + techColumn(j + 1)]);
           EXPECT_EQ(f.bench.labels[j + 1].caption(), "T" + std::to_string(j + 1));
         }
         // Requirement 20's column is left empty, and label 21 is blank.
         for (int r : {0, 1, 7, 21, 24, 27}) EXPECT_TRUE(empty(f, r, techColumn(20)));
         EXPECT_EQ(f.bench.labels[21].caption(), "");
       }},
  };
  for (const Case& c : cases) {
    Filled f;
    const DocumentState before = stateOf(f.bench);
    f.at(c.at.row, c.at.column);
    c.command(f.bench);
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(f.shell.messages.empty());
    c.check(f, before);
    EXPECT_TRUE(f.bench.isModified());
    EXPECT_TRUE(f.bench.toolbarEnabled[kSaveButton]);
    // Only a customer requirement's own row command touches the judgements.
    if (!isCustomerRow(c.at.row) || (c.command != clearRow && c.command != deleteRow)) {
      EXPECT_EQ(f.bench.pairwise, before.pairwise);
    }
    // Names stay in agreement, and the weights follow the new inputs.
    for (const RatingSet& set : kRatingSets) {
      EXPECT_EQ(f.bench.labels[set.label].caption(), f.sheet.text(set.technicalRow, 0));
      EXPECT_EQ(f.bench.labels[set.label].caption(), f.sheet.text(1, labelColumn(set.label)));
    }
    const DocumentState after = stateOf(f.bench);
    // A fresh fixture gets the command's resulting cells and recalculates from scratch. Equal
    // weight cells show that the command's own recalculation was complete.
    Filled fresh;
    for (int r = 0; r < Sheet::kRows; ++r)
      for (int col = 0; col < Sheet::kColumns; ++col) fresh.sheet.setText(r, col, f.sheet.text(r, col));
    ASSERT_TRUE(Recalculate(fresh.bench));
    EXPECT_EQ(fresh.sheet.text(22, 21), f.sheet.text(22, 21));
    EXPECT_EQ(fresh.sheet.text(7, kAbsoluteColumn), f.sheet.text(7, kAbsoluteColumn));

    // Undo must return the full snapshot taken before, and redo the one taken after.
    undoCommand(f.bench);
    EXPECT_EQ(stateOf(f.bench), before);
    redoCommand(f.bench);
    EXPECT_EQ(stateOf(f.bench), after);
  }
}

TEST(RowColumnCommands, ClearingARatingRowFollowsTheNameCopyDirection) {
  Filled f;
  // Clicking the name cell makes the name cells the copy source. Clearing the row now clears the
  // name and, through it, label 23 and cell 1,84, and undo restores both.
  OnSheetClicked(f.bench, {25, 0});  // the copy now runs from the name cells
  f.at(25, 0);
  clearRow(f.bench);
  EXPECT_EQ(f.bench.labels[23].caption(), "");
  EXPECT_EQ(f.sheet.text(1, 84), "");
  undoCommand(f.bench);
  EXPECT_EQ(f.bench.labels[23].caption(), "Beta");
  EXPECT_EQ(f.sheet.text(25, 0), "Beta");
}

// Pair (a, b) of the old numbering after technical requirement j is deleted,
// or nothing when the pair contained j.
std::optional<std::pair<int, int>> movedPair(int a, int b, int j) {
  if (a == j || b == j) return std::nullopt;
  return std::pair{a > j ? a - 1 : a, b > j ? b - 1 : b};
}

TEST(RowColumnCommands, DeletingATechnicalRequirementReindexesTheRoof) {
  for (int j : {1, 7, 20}) {
    Filled f;
    // Every pair gets its own state from a seeded draw, not from its index.
    std::mt19937 draw(static_cast<unsigned>(j));
    std::map<std::pair<int, int>, CorrelationState> old;
    for (int a = 1; a <= 20; ++a)
      for (int b = a + 1; b <= 20; ++b) {
        old[{a, b}] = static_cast<CorrelationState>(draw() % 3);
        f.bench.roof.SetState(MarkIndex(a, b), old[{a, b}]);
      }
    std::map<std::pair<int, int>, CorrelationState> expected;
    // Pairs start as None and receive the moved old states. Pairs with the new requirement 20
    // receive none and must end as None.
    for (int a = 1; a <= 20; ++a)
      for (int b = a + 1; b <= 20; ++b) expected[{a, b}] = CorrelationState::None;
    for (const auto& [pair, state] : old)
      if (const auto to = movedPair(pair.first, pair.second, j)) expected[*to] = state;

    // Any row of the column selects requirement j.
    f.at(9, techColumn(j));
    deleteColumn(f.bench);
    for (const auto& [pair, state] : expected)
      EXPECT_EQ(f.bench.roof.GetState(MarkIndex(pair.first, pair.second)), state)
          << "j=" << j << " pair " << pair.first << "," << pair.second;
  }
}

TEST(RowColumnCommands, ZeroWidthColumnsActOnTheNearestRequirement) {
  // Column 18 acts on no technical requirement, while 19 and 20 act on requirement 1. Columns 3j +
  // 17 to 3j + 19 act on j, so 20 to 22 go to requirement 1 and 77 to 79 to requirement 20. Column
  // 80 lies past them.
  EXPECT_EQ(requirementAtColumn(18), 0);
  EXPECT_EQ(requirementAtColumn(19), 1);
  EXPECT_EQ(requirementAtColumn(20), 1);
  for (int j = 1; j <= 20; ++j) {
    EXPECT_EQ(requirementAtColumn(3 * j + 17), j);
    EXPECT_EQ(requirementAtColumn(3 * j + 18), j);
    EXPECT_EQ(requirementAtColumn(3 * j + 19), j);
  }
  EXPECT_EQ(requirementAtColumn(80), 0);
}

TEST(RowColumnCommands, DeleteClosesTheCorrelationsWindowEvenWhenRefused) {
  Filled f;
  ShowAllCorrelations(f.bench);
  ASSERT_TRUE(f.bench.overview.open);
  // Deleting at 7,18 is refused, yet the window still closes. The clear below leaves it open, and
  // the row delete closes it.
  f.at(7, 18);
  deleteColumn(f.bench);
  EXPECT_FALSE(f.bench.overview.open);
  ShowAllCorrelations(f.bench);
  f.at(7, 21);
  clearColumn(f.bench);
  EXPECT_TRUE(f.bench.overview.open);
  deleteRow(f.bench);
  EXPECT_FALSE(f.bench.overview.open);
}

// A document that replaces another starts with no cell chosen: a row or
// column command refuses, as with no cell, until the user chooses one.
TEST(RowColumnCommands, ANewDocumentHasNoCellToActOn) {
  test::TempFolder folder;
  // The file is written from a Filled document, so opening it brings back everyJudgement().
  const std::string saved = folder.file("saved.vlq");
  {
    Filled source;
    ASSERT_TRUE(WriteProjectFile(source.bench, saved));
  }
  struct Case {
    const char* name;
    std::function<void(Filled&)> replace;
    bool fromFile = false;  // the document's judgements are the file's
  };
  const Case cases[] = {
      {"New", [](Filled& f) { NewDocument(f.bench); }},
      {"Open", [&](Filled& f) { ASSERT_TRUE(openDocumentAt(f.bench, saved)); }, true},
      {"Example", [](Filled& f) { fillExample(f.bench, seededDraw(7)); }},
      {"Next phase", [](Filled& f) { makeNextPhase(f.bench); }},
  };
  const Command commands[] = {clearRow, clearColumn, deleteRow, deleteColumn};
  const char* refusals[] = {"The row is forbidden to be cleared!", "The column is forbidden to be cleared!",
                            "The row is forbidden to be deleted!", "The column is forbidden to be deleted!"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Filled f;
    // The old document has a chosen cell, a position text and one judgement. The replacement must
    // drop all three, except that a file brings its own judgements.
    f.at(kDirectionRow, techColumn(1));  // chosen in the old document
    f.bench.setCellPositionText("0/21");
    // One queued Ok answers the question the next phase asks.
    f.shell.answers = {Answer::Ok};  // the next phase goes on without the requirements that do not fit
    f.bench.pairwise = PairwiseJudgements{};
    f.bench.pairwise.set(1, 2, Judgement::times(5));  // the old document's
    c.replace(f);
    EXPECT_EQ(f.bench.pairwise, c.fromFile ? everyJudgement() : PairwiseJudgements{});
    EXPECT_EQ(f.bench.currentCell, CellPos{});
    EXPECT_EQ(f.bench.cellPositionText(), "");
    // Each command is refused with its no-cell message and changes nothing.
    for (int k = 0; k < 4; ++k) {
      const DocumentState before = stateOf(f.bench);
      f.shell.messages.clear();
      commands[k](f.bench);
      ASSERT_EQ(f.shell.messages.size(), 1u);
      EXPECT_EQ(f.shell.messages[0].text, refusals[k]);
      EXPECT_EQ(stateOf(f.bench), before);
    }
    // Once chosen, the cell is acted on again.
    f.at(kDirectionRow, techColumn(1));
    f.sheet.setText(kDirectionRow, techColumn(1), "+");
    f.shell.messages.clear();
    clearRow(f.bench);
    EXPECT_EQ(f.sheet.text(kDirectionRow, techColumn(1)), "");
  }
}

TEST(RowColumnCommands, UndoingEverythingGivesBackTheStartingDocument) {
  std::mt19937 draw(2024);
  Filled f;
  const DocumentState start = stateOf(f.bench);
  const Command commands[] = {clearRow, clearColumn, deleteRow, deleteColumn};
  for (int step = 0; step < 60; ++step) {
    // Row, column, action and command all come from one seeded generator, so a failure repeats.
    const int r = static_cast<int>(draw() % Sheet::kRows);
    const int c = static_cast<int>(draw() % Sheet::kColumns);
    switch (draw() % 4) {
      case 0:
        f.at(r, c);
        commands[draw() % 4](f.bench);
        break;
      // Types a value from 1 to 5 through the edit cycle on a writable cell; a value the cell
      // refuses leaves no step.
      case 1:
        if (!f.sheet.isReadOnly(r, c)) {
          f.bench.currentCell = {r, c};
          onEditingStarted(f.bench, {r, c});
          f.sheet.setText(r, c, std::to_string(1 + draw() % 5));
          FinishCellEdit(f.bench);
        }
        break;
      case 2:
        undoCommand(f.bench);
        break;
      case 3:
        redoCommand(f.bench);
        break;
    }
  }
  while (f.bench.history.canUndo()) undoCommand(f.bench);
  EXPECT_EQ(stateOf(f.bench), start);
}

}  // namespace
}  // namespace vlq
