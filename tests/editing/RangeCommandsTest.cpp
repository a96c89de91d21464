/*
 * Tests the commands that act on a selection rather than one cell: paste, copy, cut and clear,
 * plus the position box and the per-cell input rules. stateOf snapshots every cell and caption so
 * that an undo can be compared with the state before, and Sheet2 builds a small recalculated
 * document with no history. Paste must be all or nothing. Either every field lands as one undo
 * step, with names and labels in agreement, one refresh, one sheet notice and one recalculation.
 * Or one stop message is shown and the document, history and Save button stay as they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "editing/EditCycle.h"
#include "editing/RangeCommands.h"
#include "fakes/Editor.h"
#include "sheet/InputRules.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

// A cell's expected text, addressed by sheet row and column.
struct Text {
  int row, column;
  std::string text;
};

// Every cell's text and every caption: what Undo must give back.
struct DocumentState {
  std::vector<std::string> cells;
  std::vector<std::string> captions;
  bool operator==(const DocumentState&) const = default;
};

// Cells are pushed row by row. Two snapshots compare equal only if every cell and every caption
// from 1 to kLabelCount match.
DocumentState stateOf(const Workbench& b) {
  DocumentState s;
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) s.cells.push_back(b.sheet.text(r, c));
  for (int k = 1; k <= Workbench::kLabelCount; ++k) s.captions.push_back(b.labels[k].caption());
  return s;
}

// A saved-looking document with two customer requirements, two named technical
// requirements and a named competitor.
struct Sheet2 : Editor {
  Sheet2() {
    // Texts go straight into the sheet rather than through the edit cycle. The fixture therefore
    // leaves no undo steps, and every test starts with canUndo false.
    for (const Text& t : std::vector<Text>{{7, 0, "Quiet"},
                                           {7, 18, "5"},
                                           {7, 21, "9"},
                                           {7, 24, "3"},
                                           {7, 81, "2"},
                                           {7, 87, "4"},
                                           {7, 90, "5"},
                                           {7, 96, "1.2"},
                                           {8, 0, "Light"},
                                           {8, 18, "3"},
                                           {8, 24, "1"},
                                           {0, 21, "+"},
                                           {24, 21, "3"}})
      sheet.setText(t.row, t.column, t.text);
    bench.setItemName(2, "Noise");
    bench.setItemName(3, "Mass");
    bench.setItemName(22, "Rival");
    // Fills the computed cells, so that tests can see weights change and copying computed cells
    // has real texts to carry.
    EXPECT_TRUE(Recalculate(bench));
  }
};

// The user clicked `at` (one cell selected) or selected `range` around it.
void choose(Editor& e, CellPos at, std::optional<Block> range = std::nullopt) {
  e.bench.currentCell = at;
  // With no range, the selection is the span at the cell, so a click inside a merged block selects
  // the whole block.
  onSelectionChanged(e.bench, range ? *range : e.sheet.spanAt(at.row, at.column));
}

// Chooses the target first, then pastes the given text as if it had just been copied.
void paste(Editor& e, CellPos at, const std::string& clipboard, std::optional<Block> range = std::nullopt) {
  choose(e, at, range);
  e.shell.clipboard = clipboard;
  pasteClipboard(e.bench);
}

const std::string kImportanceRule = "Please input a number: '(0-10]'\n[0-excluded, 10-inclued]";
const std::string kRelationshipRule = "Please input the number: ‘1', '3' or '9'";
// kFixed starts with a colon so a cell's description can be placed directly before it, as in the
// refusal texts built below.
const std::string kFixed = ":\nNothing can be pasted here: the program writes this cell. Nothing was pasted.";
const std::string kOutside = "The copied cells reach beyond the sheet from this cell. Nothing was pasted.";

// libreoffice-requirements.csv is what LibreOffice Calc 7.4 writes for
// libreoffice-requirements.fods: soffice --headless --convert-to
// 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false' (UTF-8, its default quoting).
TEST(RangeCommands, ALibreOfficeBlockOfRequirementsLandsAsOneUndoStep) {
  Editor e;
  const DocumentState empty = stateOf(e.bench);
  // The block starts at requirement 1's text cell. The expected texts below show quoted fields
  // holding a comma and a quote character, and non-Latin text.
  paste(e, {7, 0}, test::ReadBytes(VLQ_FIXTURES "/libreoffice-requirements.csv"));

  ASSERT_TRUE(e.shell.messages.empty());
  const std::pair<const char*, const char*> expected[kCustomerCount] = {
      {"Quiet cabin", "9"},          {"Low fuel consumption", "8.5"},  {"Easy to park, even in town", "7"},
      {"Comfortable seats", "6"},    {"Boot holds a 28\" case", "5"},  {"Good visibility", "4.5"},
      {"Reliable in winter", "10"},  {"Cheap to service", "3"},        {"易于清洁", "2"},
      {"Stylish look", "1"},         {"Radio, phone and maps", "7.5"}, {"Smooth gear change", "6"},
      {"Low noise at speed", "5.5"}, {"Strong brakes", "9.5"},         {"Safe for children", "10"}};
  for (int i = 1; i <= kCustomerCount; ++i) {
    EXPECT_EQ(e.sheet.text(customerRow(i), kTextColumn), expected[i - 1].first);
    EXPECT_EQ(e.sheet.text(customerRow(i), kImportanceColumn), expected[i - 1].second);
  }
  EXPECT_EQ(e.bench.history.undoStack().size(), 1u);
  EXPECT_TRUE(e.bench.isModified());
  EXPECT_TRUE(e.bench.toolbarEnabled[kUndoButton]);
  // Afterwards the selection is exactly the pasted block: fifteen rows, 7 to 21, and columns 0 to
  // 18, the text and importance columns. The box shows it as top/left:bottom/right.
  EXPECT_EQ(e.bench.selection, (Block{7, 0, 21, 18}));
  EXPECT_EQ(e.bench.cellPositionText(), "7/0:21/18");

  undoCommand(e.bench);
  // A single undo brings back the blank document, captions included.
  EXPECT_EQ(stateOf(e.bench), empty);
  EXPECT_FALSE(e.bench.history.canUndo());
}

TEST(RangeCommands, PasteIsAllOrNothing) {
  struct Case {
    const char* name;
    // Where the user clicked; the paste starts here unless a range is given.
    CellPos at;
    // A selected range; a single pasted value is then written to every input cell in it.
    std::optional<Block> range;
    std::string clipboard;
    std::vector<Text> cells;   // what the paste leaves, when it is taken
    std::string refusal = {};  // the one message, when it is refused
  };
  // Accepted cases cover tab and comma separators, quoted fields with a comma or a line break, and
  // CRLF endings. A blank field clears the cell it lands on: 8,24 held 1. Fields walk the visible
  // columns, so five values from 78 land on 78, 81, 84, 87 and 90. Blank fields or lines past the
  // sheet's edge are ignored. Name cells in column 0 and their label cells on row 1 stay mirrored,
  // and pasting at 1,85 lands on the block starting at 84.
  const Case cases[] = {
      {"TSV", {9, 0}, {}, "Safe\t7\nCheap\t2.5\n", {{9, 0, "Safe"}, {9, 18, "7"}, {10, 0, "Cheap"}, {10, 18, "2.5"}}},
      {"CSV", {9, 0}, {}, "Safe,7\nCheap,2.5\n", {{9, 0, "Safe"}, {9, 18, "7"}, {10, 0, "Cheap"}, {10, 18, "2.5"}}},
      {"quoted fields",
       {9, 0},
       {},
       "\"Safe, sound\"\t7\n\"two\nlines\"\t1\n",
       {{9, 0, "Safe, sound"}, {9, 18, "7"}, {10, 0, "two\nlines"}, {10, 18, "1"}}},
      {"CJK", {9, 0}, {}, "安静\t5\n", {{9, 0, "安静"}, {9, 18, "5"}}},
      {"CRLF", {7, 21}, {}, "1\t9\r\n3\t\r\n", {{7, 21, "1"}, {7, 24, "9"}, {8, 21, "3"}, {8, 24, ""}}},
      {"the right edge is the user's", {7, 78}, {}, "9\t1\t2\t3\t4\n", {{7, 78, "9"}, {7, 81, "1"}, {7, 90, "4"}}},
      {"blanks past the inputs are passed over", {7, 96}, {}, "1.5\t\t\t\n", {{7, 96, "1.5"}}},
      {"blanks below the sheet are passed over", {27, 21}, {}, "2\n\n", {{27, 21, "2"}}},
      {"onto technical names",
       {1, 24},
       {},
       "Speed\tCost\n9\t3\n",
       {{1, 24, "Speed"}, {1, 27, "Cost"}, {7, 24, "9"}, {7, 27, "3"}}},
      {"onto the rating sets' name cells",
       {24, 0},
       {},
       "A Co\nB Co\nWe\n",
       {{24, 0, "A Co"}, {25, 0, "B Co"}, {26, 0, "We"}, {1, 81, "A Co"}, {1, 84, "B Co"}, {1, 87, "We"}}},
      {"onto a rating set's label", {1, 85}, {}, "Other\n", {{1, 84, "Other"}, {25, 0, "Other"}}},
      {"one value onto a range fills its inputs",
       {7, 21},
       Block{7, 21, 9, 27},
       "1\n",
       {{7, 21, "1"}, {7, 27, "1"}, {8, 24, "1"}, {9, 21, "1"}, {9, 27, "1"}}},
      {"one value onto a range passes over computed cells",
       {7, 96},
       Block{7, 92, 9, 103},
       "1.5",
       {{7, 96, "1.5"}, {8, 96, "1.5"}, {9, 96, "1.5"}, {10, 96, "1"}}},
      {"too wide", {7, 96}, {}, "1.2\t\t\tx\n", {}, kOutside},
      {"too tall", {27, 21}, {}, "2\n3\n", {}, kOutside},
      {"a bad value in the middle",
       {7, 0},
       {},
       "A\t2\nB\t11\nC\t3\n",
       {},
       "Importance, customer requirement 2:\n" + kImportanceRule},
      {"a value that typing would refuse",
       {7, 21},
       {},
       "9 \n",
       {},
       "Technical requirement 1, customer requirement 1:\n" + kRelationshipRule},
      {"onto the corner caption", {1, 0}, {}, "Title\n", {}, "Technical Requirements Customer Requirements" + kFixed},
      {"onto a computed cell", {7, 90}, {}, "5\t1\n", {}, "Improvement ratio, customer requirement 1" + kFixed},
      {"onto a caption",
       {7, 0},
       {},
       "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\n",
       {},
       "Absolute weights" + kFixed},
      {"one value onto a range that one cell refuses",
       {7, 18},
       Block{7, 18, 8, 24},
       "5\n",
       {},
       "Technical requirement 1, customer requirement 1:\n" + kRelationshipRule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet2 e;
    const DocumentState before = stateOf(e.bench);
    paste(e, c.at, c.clipboard, c.range);
    // Refused cases include a non-blank field past the edge, a value the cell's rule refuses even
    // after earlier valid rows, and a trailing blank. A field landing on a caption or computed
    // cell is refused too. Sixteen lines from row 7 reach row 22, the absolute weights caption. A
    // range paste is refused if any one input in it refuses the value, as the relationship cell
    // 7,21 refuses 5.
    if (!c.refusal.empty()) {
      ASSERT_EQ(e.shell.messages.size(), 1u);
      EXPECT_EQ(e.shell.messages[0].text, c.refusal);
      EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
      // Nothing of the earlier valid fields stays, and there is no step, no modified mark and no
      // enabled Save button.
      EXPECT_EQ(stateOf(e.bench), before);
      EXPECT_FALSE(e.bench.history.canUndo());
      EXPECT_FALSE(e.bench.isModified());
      EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);
      continue;
    }
    // The message is streamed only when the expectation fails, that is, when a message exists, so
    // index 0 is valid then.
    EXPECT_TRUE(e.shell.messages.empty()) << e.shell.messages[0].text;
    for (const Text& t : c.cells) EXPECT_EQ(e.sheet.text(t.row, t.column), t.text) << t.row << "/" << t.column;
    // Pasting onto either copy of a rating set's name must update the other.
    for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label)
      EXPECT_EQ(e.bench.labels[label].caption(), e.sheet.text(kNameRow, labelColumn(label)));
    // However many cells the paste writes, it is one step, which the single undo below must fully
    // reverse.
    EXPECT_EQ(e.bench.history.undoStack().size(), 1u);
    EXPECT_TRUE(e.bench.isModified());
    undoCommand(e.bench);
    EXPECT_EQ(stateOf(e.bench), before);
  }
}

TEST(RangeCommands, APasteIsOneRefreshOneSheetNoticeAndOneRecalculation) {
  Sheet2 e;
  choose(e, {9, 0});
  int notices = 0;
  // Counts change notices from the sheet; a paste that notified cell by cell would count several.
  e.sheet.setListener([&](const Sheet::ChangeSet&) { ++notices; });
  e.shell.refreshCalls.clear();
  const std::string weight = e.sheet.text(kTechAbsoluteRow, techColumn(1));
  // Row 9 is requirement 3. The three fields land on its name, its importance and its first
  // relationship, which changes the first technical weight.
  e.shell.clipboard = "Soft\t4\t9\n";
  pasteClipboard(e.bench);
  EXPECT_EQ(e.shell.refreshCalls.size(), 1u);
  EXPECT_TRUE(e.shell.refreshCalls[0] & kRefreshSelection);
  EXPECT_EQ(notices, 1);
  EXPECT_NE(e.sheet.text(kTechAbsoluteRow, techColumn(1)), weight);  // recalculated
}

TEST(RangeCommands, CopyWalksTheColumnsTheUserSeesAndPastesBackTheSame) {
  struct Case {
    Block range;
    std::string text;
  };
  // Copy writes tab-separated rows, one line each, over the visible columns only. A blank
  // relationship at 8,21 stays as an empty field. Columns 1 to 17 have no width, so 7,0 to 7,17
  // gives Quiet alone.
  const Case cases[] = {
      {{7, 0, 8, 24}, "Quiet\t5\t9\t3\nLight\t3\t\t1\n"},
      {{7, 0, 7, 17}, "Quiet\n"},  // columns of no width are passed over
      {{7, 87, 7, 103}, "4\t5\t1.25\t1.2\t7.5\t1\n"},
      {{1, 20, 6, 25}, "Noise\tMass\n"},
      {{0, 20, 1, 21}, "+\nNoise\n"},
      {{24, 0, 24, 0}, "Rival\n"},
  };
  for (const Case& c : cases) {
    Sheet2 e;
    choose(e, {c.range.top, c.range.left}, c.range);
    copySelection(e.bench);
    EXPECT_EQ(e.shell.clipboard, c.text);
    EXPECT_FALSE(e.bench.isModified());
  }

  // Copied and pasted where it came from, computed cells and all: nothing changes.
  Sheet2 same;
  const DocumentState unchanged = stateOf(same.bench);
  // Rows 7 to 9 across the whole width include computed cells. Pasting their own texts back onto
  // them is not refused, and since it changes nothing it makes no step.
  choose(same, {7, 0}, Block{7, 0, 9, 103});
  copySelection(same.bench);
  pasteClipboard(same.bench);
  EXPECT_TRUE(same.shell.messages.empty());
  EXPECT_EQ(stateOf(same.bench), unchanged);
  EXPECT_FALSE(same.bench.history.canUndo());
  EXPECT_FALSE(same.bench.isModified());

  // Cut, then pasted back: the document is as it was.
  Sheet2 e;
  const DocumentState before = stateOf(e.bench);
  choose(e, {7, 0}, Block{7, 0, 8, 90});
  // Cut clears the range's inputs as one step and leaves their texts on the clipboard, so the
  // paste that follows is a second step restoring them.
  cutSelection(e.bench);
  EXPECT_EQ(e.sheet.text(7, 0), "");
  EXPECT_EQ(e.sheet.text(7, 90), "");
  EXPECT_EQ(e.bench.history.undoStack().size(), 1u);
  pasteClipboard(e.bench);
  EXPECT_TRUE(e.shell.messages.empty());
  EXPECT_EQ(stateOf(e.bench), before);
  EXPECT_EQ(e.bench.history.undoStack().size(), 2u);
}

TEST(RangeCommands, DeleteOnARangeClearsItsInputsAsOneStep) {
  Sheet2 e;
  const DocumentState before = stateOf(e.bench);
  // The whole sheet is selected, yet only input cells are cleared.
  choose(e, {7, 0}, Block{0, 0, 27, 103});
  clearSelection(e.bench);
  // Sales point cells reset to 1 rather than blank. Computed cells are recalculated, here to 0,
  // rather than cleared.
  for (const Text& t : std::vector<Text>{{7, 0, ""},
                                         {7, 18, ""},
                                         {7, 21, ""},
                                         {7, 81, ""},
                                         {7, 96, "1"},
                                         {8, 24, ""},
                                         {0, 21, ""},
                                         {24, 21, ""},
                                         {7, kAbsoluteColumn, "0"},
                                         {22, 21, "0"}})
    EXPECT_EQ(e.sheet.text(t.row, t.column), t.text) << t.row << "/" << t.column;
  // Names and captions stay.
  EXPECT_EQ(e.bench.labels[2].caption(), "Noise");
  EXPECT_EQ(e.sheet.text(24, 0), "Rival");
  EXPECT_EQ(e.sheet.text(22, 0), "Absolute weights");
  EXPECT_EQ(e.bench.history.undoStack().size(), 1u);
  EXPECT_TRUE(e.bench.isModified());
  EXPECT_TRUE(e.shell.messages.empty());

  undoCommand(e.bench);
  EXPECT_EQ(stateOf(e.bench), before);

  // A range with nothing to clear: no step, no "*".
  Sheet2 clean;
  choose(clean, {10, 0}, Block{10, 0, 12, 103});
  clearSelection(clean.bench);
  EXPECT_FALSE(clean.bench.history.canUndo());
  EXPECT_FALSE(clean.bench.isModified());

  // One cell: the Delete key's own clearing.
  Sheet2 one;
  choose(one, {7, 21});
  clearSelection(one.bench);
  EXPECT_EQ(one.sheet.text(7, 21), "");
  // With one cell chosen, clearing records the ordinary single-cell undo kind rather than a range
  // step.
  EXPECT_EQ(one.bench.history.undoStack().back().kind, UndoKind::Cell);
}

TEST(RangeCommands, ThePositionBoxFollowsTheCursorAndTheRange) {
  Editor e;
  choose(e, {7, 0});
  EXPECT_EQ(e.bench.cellPositionText(), "7/0");
  onSelectionChanged(e.bench, {7, 0, 9, 18});
  EXPECT_EQ(e.bench.cellPositionText(), "7/0:9/18");
  // Moving the current cell inside a range keeps the range text.
  onCurrentCellChanged(e.bench, {9, 18});  // Shift+arrow: the range stays
  EXPECT_EQ(e.bench.cellPositionText(), "7/0:9/18");

  // An arrow key moves the cursor: the box and the lines follow as after a click.
  onSelectionChanged(e.bench, {10, 18, 10, 18});
  // Counted so the check after the move shows that an arrow key adds no hint.
  const std::size_t hints = e.shell.hints.size();
  onCurrentCellChanged(e.bench, {10, 18});
  EXPECT_EQ(e.bench.cellPositionText(), "10/18");
  const HighlightLines byKey = e.bench.lines;
  EXPECT_EQ(e.shell.hints.size(), hints);
  // The highlight lines after the key move are compared with those after a click on the same cell.
  // All eight must match in visibility and position.
  OnSheetClicked(e.bench, {10, 18});
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(byKey.line(n).visible, e.bench.lines.line(n).visible);
    EXPECT_EQ(byKey.line(n).rect.top, e.bench.lines.line(n).rect.top);
    EXPECT_EQ(byKey.line(n).rect.left, e.bench.lines.line(n).rect.left);
  }
  // A merged block is one cell.
  choose(e, {1, 21});
  EXPECT_EQ(e.bench.cellPositionText(), "1/21");

  // Select all inputs: the rectangle of every input, re-selected by the view.
  e.shell.refreshed = 0;
  // Cleared refresh flags let the check below show that selecting the inputs asks the view to
  // re-select.
  selectInputArea(e.bench);
  // Every input cell, grown to whole blocks as a range the user drags.
  EXPECT_EQ(e.bench.selection, (Block{0, 0, 27, 103}));
  EXPECT_TRUE(e.shell.refreshed & kRefreshSelection);
  EXPECT_EQ(e.bench.cellPositionText(), "0/0:27/103");
}

TEST(RangeCommands, APastedValueMeetsTheRuleATypedOneMeets) {
  // Every cell the whole-sheet check judges has the same rule cell by cell.
  const char* values[] = {"", "1", "3", "9", "2", "5", "10", "0", "1.2", "1.5", "+", "-", "x", "9 ", "6"};
  test::TestBench t;
  // The bench starts with no broken rule, so any failure found below comes from the value just
  // written.
  ASSERT_FALSE(findBrokenRule(t.sheet));
  for (int r = 0; r < Sheet::kRows; ++r) {
    for (int c = 0; c < Sheet::kColumns; ++c) {
      // A cell with no rule accepts every value and must never be reported.
      const std::optional<Rule> rule = ruleOfCell({r, c});
      const std::string kept = t.sheet.text(r, c);
      for (const char* value : values) {
        t.sheet.setText(r, c, value);
        const std::optional<RuleFailure> broken = findBrokenRule(t.sheet);
        // The whole-sheet check must fail exactly when the cell's own rule refuses the value, and
        // it must then name that cell and rule.
        EXPECT_EQ(rule && !passesRule(*rule, value), broken.has_value()) << r << "/" << c << " " << value;
        if (broken) {
          EXPECT_EQ(*broken, (RuleFailure{{r, c}, *rule}));
        }
      }
      // Restoring the kept text means only one cell is off its starting value at a time.
      t.sheet.setText(r, c, kept);
    }
  }
}

TEST(EditCycleRefusal, ARefusedValueLeavesNoTrace) {
  Editor e;
  // 2 is not one of the relationship values 1, 3 and 9, so the edit is refused with one message.
  e.edit(7, 21, "2");
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.sheet.text(7, 21), "");
  EXPECT_FALSE(e.bench.history.canUndo());
  EXPECT_FALSE(e.bench.toolbarEnabled[kUndoButton]);
  EXPECT_FALSE(e.bench.isModified());
  EXPECT_EQ(e.bench.title(), e.bench.untitledTitle());
  EXPECT_FALSE(e.bench.toolbarEnabled[kSaveButton]);

  // The refused edit left nothing modified, so New asks no question and the message count stays at
  // one.
  NewDocument(e.bench);  // nothing to save: no question
  EXPECT_EQ(e.shell.messages.size(), 1u);
}

}  // namespace
}  // namespace vlq
