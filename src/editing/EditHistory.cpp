/*
 * Keeps the undo and redo stacks and builds the records that go on them. A cell record holds one
 * cell's old text. A command record compares a CommandSnapshot taken before a command with the
 * state after it and holds only the cells, roof marks and pairwise judgements that differ. Undo
 * and redo share step, which pops a record from one stack, writes its values back and pushes the
 * values they replaced onto the other stack, so one record serves both directions.
 */
#include "editing/EditHistory.h"

#include <utility>

namespace vlq {

void EditHistory::push(UndoRecord record) {
  // A new step after an undo makes the undone steps unreachable.
  undo_.push_back(std::move(record));
  redo_.clear();
}

CommandSnapshot CommandSnapshot::of(const Sheet& sheet, const Roof& roof, const PairwiseJudgements& pairwise) {
  // Texts are stored row by row, so cell (r, c) sits at r * kColumns + c, the index recordCommand
  // reads back.
  CommandSnapshot snapshot{{}, roof, pairwise};
  snapshot.texts.reserve(Sheet::kRows * Sheet::kColumns);
  for (int r = 0; r < Sheet::kRows; ++r)
    for (int c = 0; c < Sheet::kColumns; ++c) snapshot.texts.push_back(sheet.text(r, c));
  return snapshot;
}

UndoRecord recordRoofCommand(const Roof& before, const Roof& roof) {
  UndoRecord record;
  record.kind = UndoKind::Command;
  for (int m = 1; m <= kMarkCount; ++m) {
    if (before.GetState(m) != roof.GetState(m)) record.marks.push_back({m, before.GetState(m)});
  }
  return record;
}

UndoRecord recordCommand(const CommandSnapshot& before, const Sheet& sheet, const Roof& roof,
                         const PairwiseJudgements& pairwise) {
  UndoRecord record = recordRoofCommand(before.roof, roof);
  // The judgements are kept only when they differ, so an empty optional means they were not
  // changed.
  if (before.pairwise != pairwise) record.pairwise = before.pairwise;
  for (int r = 0; r < Sheet::kRows; ++r) {
    for (int c = 0; c < Sheet::kColumns; ++c) {
      const std::string& old = before.texts[static_cast<std::size_t>(r * Sheet::kColumns + c)];
      if (old != sheet.text(r, c)) record.cells.push_back({{r, c}, old});
    }
  }
  return record;
}

bool EditHistory::step(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise, std::vector<UndoRecord>& from,
                       std::vector<UndoRecord>& to) {
  // An empty stack changes nothing and reports false.
  if (from.empty()) return false;
  UndoRecord record = std::move(from.back());
  from.pop_back();
  if (record.kind == UndoKind::Command) {
    // Swapping puts back the old values and keeps the new ones for the other stack.
    Sheet::Batch batch(sheet);
    // Each entry swaps with the sheet: the old text goes in and the current text is kept for the
    // opposite step.
    for (CellText& cell : record.cells) {
      std::string now = sheet.text(cell.cell.row, cell.cell.column);
      sheet.setText(cell.cell.row, cell.cell.column, cell.text);
      cell.text = std::move(now);
    }
    for (MarkState& mark : record.marks) {
      const CorrelationState now = roof.GetState(mark.mark);
      roof.SetState(mark.mark, mark.state);
      mark.state = now;
    }
    if (record.pairwise) std::swap(*record.pairwise, pairwise);
    // A command record counts as a change whenever it holds any entry, even if the current values
    // already equal the saved ones.
    const bool changed = !record.cells.empty() || !record.marks.empty() || record.pairwise.has_value();
    to.push_back(std::move(record));
    return changed;
  }
  // A record of another kind, or one whose cell is outside the sheet, empties the whole source
  // stack and is not moved to the other one.
  if (record.kind != UndoKind::Cell || !Sheet::valid(record.startRow, record.startColumn)) {
    // A record that does not describe one cell cannot be restored.
    from.clear();
    return false;
  }
  UndoRecord opposite = record;
  opposite.data = sheet.text(record.startRow, record.startColumn);
  // The record still moves to the other stack when the cell already held the saved text; only the
  // result is false.
  const bool changed = opposite.data != record.data;
  sheet.setText(record.startRow, record.startColumn, record.data);
  to.push_back(std::move(opposite));
  return changed;
}

bool EditHistory::undo(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise) {
  return step(sheet, roof, pairwise, undo_, redo_);
}
bool EditHistory::redo(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise) {
  return step(sheet, roof, pairwise, redo_, undo_);
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace vlq
