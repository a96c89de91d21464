#include "editing/RangeCommands.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "editing/ClipboardText.h"
#include "editing/EditCycle.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

constexpr Block kNoBlock{-1, -1, -1, -1};

bool holdsCells(Block b) { return Sheet::valid(b.top, b.left) && Sheet::valid(b.bottom, b.right); }

int shownUnits(const Sheet& sheet, Block b) {
  int units = 0;
  for (int c = b.left; c <= b.right; ++c) units += sheet.columnUnits(c);
  return units;
}

// The first block the grid shows in `row` at `column` or right of it.
std::optional<Block> shownBlockFrom(const Sheet& sheet, int row, int column) {
  while (column < Sheet::kColumns) {
    const Block b = sheet.spanAt(row, column);
    if (shownUnits(sheet, b) > 0) return b;
    column = b.right + 1;
  }
  return std::nullopt;
}

// What a block the user sees is to a range command.
struct Target {
  enum Kind {
    Input,  // typed into: its text lives in `cell`
    Name,   // a requirement's or rating set's name: written through setItemName
    Fixed,  // a caption or a computed cell
  };
  Block block;
  CellPos cell;
  Kind kind = Fixed;
  int label = 0;          // the caption label over the block, if any
  bool repeated = false;  // met in an earlier row of the same walk (a block of several rows)
};

// Caption label k (1..29) whose block `b` is: rows 1..6 under the label.
int labelOfBlock(Block b) {
  if (b.top != kNameRow) return 0;
  for (int k = 1; k <= kLastColumnLabel; ++k)
    if (b.left == labelFirstColumn(k)) return k;
  return 0;
}

Target targetOf(const Sheet& sheet, Block block) {
  Target t{block, {block.top, block.left}};
  if (const int label = labelOfBlock(block)) {
    t.label = label;
    if (isNameLabel(label)) {
      t.kind = Target::Name;
      t.cell = {kNameRow, labelColumn(label)};
    }
    return t;
  }
  for (const RatingSet& set : kRatingSets) {
    if (t.cell == CellPos{set.technicalRow, kTextColumn}) {
      t.kind = Target::Name;
      t.label = set.label;
      return t;
    }
  }
  t.kind = sheet.isReadOnly(t.cell.row, t.cell.column) ? Target::Fixed : Target::Input;
  return t;
}

// The blocks of `area` as the user sees them, row by row: each row of the
// walk starts at area.left, and the next row is the one below its first block.
std::vector<std::vector<Target>> walkArea(const Sheet& sheet, Block area) {
  std::vector<std::vector<Target>> rows;
  std::set<std::pair<int, int>> met;
  for (int r = area.top; r <= area.bottom;) {
    std::vector<Target> row;
    std::optional<Block> b = shownBlockFrom(sheet, r, area.left);
    const int next = b ? b->bottom + 1 : r + 1;
    for (; b && b->left <= area.right; b = shownBlockFrom(sheet, r, b->right + 1)) {
      Target t = targetOf(sheet, *b);
      t.repeated = !met.insert({b->top, b->left}).second;
      row.push_back(t);
    }
    rows.push_back(std::move(row));
    r = next;
  }
  return rows;
}

// The text the user sees in a block: a label's caption, else its cell's text.
std::string shownText(const Workbench& bench, const Target& t) {
  if (t.label) return bench.labels[t.label].caption();
  return bench.sheet.text(t.cell.row, t.cell.column);
}

std::string cellNumbers(CellPos cell) { return std::to_string(cell.row) + "/" + std::to_string(cell.column); }

// Names a cell in a refusal: by its captions where it has them.
std::string captionOf(const Workbench& bench, const Target& t) {
  if (t.label) return bench.labels[t.label].caption();
  const CellPos cell = t.cell;
  const bool computed = (isCustomerRow(cell.row) && (cell.column == kRatioColumn || cell.column == kAbsoluteColumn ||
                                                     cell.column == kRelativeColumn)) ||
                        ((cell.row == kTechAbsoluteRow || cell.row == kTechRelativeRow) && isTechColumn(cell.column));
  if (ruleOfCell(cell) || computed) return cellCaption(cell, bench.language());
  // A caption cell names itself, on one line (the corner caption spans several).
  const std::string& text = bench.sheet.text(cell.row, cell.column);
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return cellNumbers(cell);
  std::string name;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (blank && (name.empty() || name.back() == ' ')) continue;
    name += blank ? ' ' : ch;
  }
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// The current cell and, when it lies in the selection, the selection; else its block.
Block selectionOrCell(const Workbench& bench) {
  const CellPos cell = bench.currentCell;
  const Block selection = bench.selection;
  if (holdsCells(selection) && (!Sheet::valid(cell.row, cell.column) || selection.contains(cell.row, cell.column)))
    return selection;
  if (Sheet::valid(cell.row, cell.column)) return bench.sheet.spanAt(cell.row, cell.column);
  return kNoBlock;
}

void select(Workbench& bench, Block range) {
  bench.selection = range;
  bench.refresh(kRefreshSelection);
  showCellPosition(bench);
}

using Change = std::pair<Target, std::string>;

// One undo step and one recalculation for `changes`, as the row and column
// commands frame theirs; nothing at all when no cell would change.
void applyChanges(Workbench& bench, const std::vector<Change>& changes) {
  const auto differs = [&](const Change& change) {
    return bench.sheet.text(change.first.cell.row, change.first.cell.column) != change.second;
  };
  if (std::none_of(changes.begin(), changes.end(), differs)) return;
  bench.startOperation();
  bench.shell().setBusy(true);
  {
    Sheet::Batch batch(bench.sheet);
    const CommandSnapshot before = CommandSnapshot::of(bench.sheet, bench.roof, bench.pairwise);
    for (const auto& [target, text] : changes) {
      if (target.kind == Target::Name)
        bench.setItemName(target.label, text);
      else
        bench.sheet.setText(target.cell.row, target.cell.column, text);
    }
    pushCommandStep(bench, recordCommand(before, bench.sheet, bench.roof, bench.pairwise));
    bench.refresh(kRefreshLabels);
    ResetAnalysisMarks(bench);
    MarkModified(bench);
    Recalculate(bench);
  }
  bench.shell().setBusy(false);
  bench.ShowTimingMessage(Operation::Calculation);
}

// The cleared text of every input block in `range`; names and computed cells stay.
std::vector<Change> clearing(const Workbench& bench, Block range) {
  std::vector<Change> changes;
  for (const std::vector<Target>& row : walkArea(bench.sheet, range))
    for (const Target& t : row)
      if (t.kind == Target::Input && !t.repeated) changes.push_back({t, regionDefault(t.cell.row, t.cell.column)});
  return changes;
}

// Why `text` may not go onto `t`, or nothing when it may.
std::optional<std::string> refusal(const Workbench& bench, const Target& t, const std::string& text) {
  if (t.kind == Target::Name) return std::nullopt;
  if (t.kind == Target::Fixed || t.repeated)
    return captionOf(bench, t) + bench.tr(TextId::CellRuleSeparator) + "\n" + bench.tr(TextId::PasteFixedCell);
  if (const std::optional<Rule> rule = ruleOfCell(t.cell); rule && !passesRule(*rule, text))
    return ruleFailureText({t.cell, *rule}, bench.language());
  return std::nullopt;
}

// Where the clipboard's rows go from `start` on: each value with its block, or
// the refusal of the first value that may not go where it falls. A value
// that asks for nothing is passed over: a blank off the sheet (a copied
// range's blank edge), or a blank or the shown text on a computed cell (a
// copied range pasted where it came from).
struct PastePlan {
  std::vector<Change> changes;
  std::optional<std::string> refused;
  Block covered = kNoBlock;
};

void cover(Block& covered, Block b) {
  if (!holdsCells(covered)) {
    covered = b;
    return;
  }
  covered = {std::min(covered.top, b.top), std::min(covered.left, b.left), std::max(covered.bottom, b.bottom),
             std::max(covered.right, b.right)};
}

PastePlan planBlock(const Workbench& bench, const TextTable& table, CellPos start) {
  PastePlan plan;
  std::set<std::pair<int, int>> met;
  int r = start.row;
  for (const std::vector<std::string>& values : table) {
    std::optional<Block> b = r < Sheet::kRows ? shownBlockFrom(bench.sheet, r, start.column) : std::nullopt;
    const int next = b ? b->bottom + 1 : r + 1;
    for (const std::string& value : values) {
      if (!b) {
        if (value.empty()) continue;
        plan.refused = bench.tr(TextId::PasteOutsideSheet);
        return plan;
      }
      Target t = targetOf(bench.sheet, *b);
      t.repeated = !met.insert({b->top, b->left}).second;
      if ((t.kind == Target::Fixed || t.repeated) && (value.empty() || value == shownText(bench, t))) {
        b = shownBlockFrom(bench.sheet, r, b->right + 1);
        continue;
      }
      if ((plan.refused = refusal(bench, t, value))) return plan;
      plan.changes.push_back({t, value});
      cover(plan.covered, t.block);
      b = shownBlockFrom(bench.sheet, r, b->right + 1);
    }
    r = next;
  }
  return plan;
}

// One value onto a range: every input block of it takes the value; names and
// computed cells stay, as Delete leaves them. A range without an input cell
// takes the value in its first block, as one cell would.
PastePlan planFill(const Workbench& bench, const std::string& value, Block range) {
  PastePlan plan;
  plan.covered = range;
  for (const std::vector<Target>& row : walkArea(bench.sheet, range)) {
    for (const Target& t : row) {
      if (t.kind != Target::Input || t.repeated) continue;
      if ((plan.refused = refusal(bench, t, value))) return plan;
      plan.changes.push_back({t, value});
    }
  }
  if (plan.changes.empty()) return planBlock(bench, {{value}}, {range.top, range.left});
  return plan;
}

}  // namespace

bool isRange(const Sheet& sheet, Block range) {
  if (!holdsCells(range)) return false;
  int blocks = 0;
  for (const std::vector<Target>& row : walkArea(sheet, range))
    for (const Target& t : row)
      if (!t.repeated && ++blocks > 1) return true;
  return false;
}

std::string positionText(const Sheet& sheet, Block selection, CellPos current) {
  if (isRange(sheet, selection) && selection.contains(current.row, current.column))
    return cellNumbers({selection.top, selection.left}) + ":" + cellNumbers({selection.bottom, selection.right});
  return cellNumbers(current);
}

void showCellPosition(Workbench& bench) {
  const CellPos cell = bench.currentCell;
  if (Sheet::valid(cell.row, cell.column))
    bench.setCellPositionText(positionText(bench.sheet, bench.selection, cell));
  else if (holdsCells(bench.selection))
    bench.setCellPositionText(positionText(bench.sheet, bench.selection, {bench.selection.top, bench.selection.left}));
}

void onSelectionChanged(Workbench& bench, Block range) {
  Workbench::RefreshBatch refresh(bench);
  bench.selection = holdsCells(range) ? range : kNoBlock;
  showCellPosition(bench);
}

void selectInputArea(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  Block area = kNoBlock;
  for (const std::vector<Target>& row : walkArea(bench.sheet, {0, 0, Sheet::kRows - 1, Sheet::kColumns - 1}))
    for (const Target& t : row)
      if (t.kind != Target::Fixed) cover(area, t.block);
  select(bench, bench.sheet.wholeBlocks(area));
}

void clearSelection(Workbench& bench) {
  const Block range = selectionOrCell(bench);
  if (!isRange(bench.sheet, range)) {
    onDeleteKey(bench);
    return;
  }
  Workbench::RefreshBatch refresh(bench);
  applyChanges(bench, clearing(bench, range));
}

void copySelection(Workbench& bench) {
  const Block range = selectionOrCell(bench);
  if (!holdsCells(range)) return;
  TextTable table;
  for (const std::vector<Target>& row : walkArea(bench.sheet, range)) {
    std::vector<std::string>& fields = table.emplace_back();
    // A block of several rows shows its text once, in its first row.
    for (const Target& t : row) fields.push_back(t.repeated ? std::string() : shownText(bench, t));
  }
  bench.shell().setClipboardText(formatClipboardText(table));
}

void cutSelection(Workbench& bench) {
  copySelection(bench);
  clearSelection(bench);
}

void pasteClipboard(Workbench& bench) {
  const Block range = selectionOrCell(bench);
  if (!holdsCells(range)) return;
  const TextTable table = parseClipboardText(bench.shell().clipboardText());
  if (table.empty()) return;
  Workbench::RefreshBatch refresh(bench);
  const bool fill = table.size() == 1 && table[0].size() == 1 && isRange(bench.sheet, range);
  const PastePlan plan = fill ? planFill(bench, table[0][0], range) : planBlock(bench, table, {range.top, range.left});
  if (plan.refused) {
    // All or nothing: the first value that may not go where it falls stops the paste.
    bench.message(*plan.refused, MessageIcon::Stop);
    return;
  }
  applyChanges(bench, plan.changes);
  if (holdsCells(plan.covered)) select(bench, plan.covered);
}

}  // namespace vlq
