#include "editing/EditHistory.h"

namespace vlq {

void EditHistory::Push(UndoRecord record) {
  undo_.push_back(std::move(record));
  redo_.clear();
}

bool EditHistory::Step(Sheet& sheet, std::vector<UndoRecord>& from, std::vector<UndoRecord>& to) {
  if (from.empty()) return false;
  UndoRecord record = std::move(from.back());
  from.pop_back();
  if (record.kind != 1 || !Sheet::Valid(record.startRow, record.startColumn)) {
    // A record that does not describe one cell cannot be restored.
    from.clear();
    return false;
  }
  UndoRecord opposite = record;
  opposite.data = sheet.text(record.startRow, record.startColumn);
  const bool changed = opposite.data != record.data;
  sheet.setText(record.startRow, record.startColumn, record.data);
  to.push_back(std::move(opposite));
  return changed;
}

bool EditHistory::Undo(Sheet& sheet) { return Step(sheet, undo_, redo_); }
bool EditHistory::Redo(Sheet& sheet) { return Step(sheet, redo_, undo_); }

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace vlq
