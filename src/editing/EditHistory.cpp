#include "editing/EditHistory.h"

namespace vlq {

void EditHistory::push(UndoRecord record) {
  undo_.push_back(std::move(record));
  redo_.clear();
}

bool EditHistory::step(Sheet& sheet, std::vector<UndoRecord>& from, std::vector<UndoRecord>& to) {
  if (from.empty()) return false;
  UndoRecord record = std::move(from.back());
  from.pop_back();
  if (record.kind != 1 || !Sheet::valid(record.startRow, record.startColumn)) {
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

bool EditHistory::undo(Sheet& sheet) { return step(sheet, undo_, redo_); }
bool EditHistory::redo(Sheet& sheet) { return step(sheet, redo_, undo_); }

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace vlq
