#pragma once
// Undo and redo of cell texts: two stacks of records that each hold one
// cell's text to put back.

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/Sheet.h"

namespace vlq {

struct UndoRecord {
  std::int32_t startRow = 0;     // "开始行"
  std::int32_t startColumn = 0;  // "开始列"
  std::int32_t rowCount = 0;     // "行数量"
  std::int32_t columnCount = 0;  // "列数量"
  std::string data;              // "数据内容": the text to put back
  std::int32_t kind = 1;         // "标志性": 1 = one cell's text
};

class EditHistory {
 public:
  // A new step; the redo history is dropped.
  void push(UndoRecord record);
  // One step back or forward: the record's cell gets its saved text, and the
  // text it had goes onto the other stack. False when there was nothing to do
  // or the cell already held the saved text.
  bool undo(Sheet& sheet);
  bool redo(Sheet& sheet);
  void clear();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  const std::vector<UndoRecord>& undoStack() const { return undo_; }
  const std::vector<UndoRecord>& redoStack() const { return redo_; }

 private:
  static bool step(Sheet& sheet, std::vector<UndoRecord>& from, std::vector<UndoRecord>& to);

  std::vector<UndoRecord> undo_;
  std::vector<UndoRecord> redo_;
};

}  // namespace vlq
