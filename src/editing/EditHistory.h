#pragma once
// Undo and redo: two stacks of records that each hold one cell's text to put
// back, or everything a row or column command changed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Pairwise.h"
#include "roof/Roof.h"
#include "sheet/Sheet.h"

namespace vlq {

// One cell's text, or one roof mark's state, as a step found or left it.
struct CellText {
  CellPos cell;
  std::string text;
};
struct MarkState {
  int mark = 0;
  CorrelationState state = CorrelationState::None;
};

// "标志性": what an undo record holds.
enum class UndoKind : std::int32_t {
  Cell = 1,     // one cell's text (startRow, startColumn, data)
  Command = 2,  // everything a command changed (cells, marks, judgements)
};

struct UndoRecord {
  std::int32_t startRow = 0;     // "开始行"
  std::int32_t startColumn = 0;  // "开始列"
  std::int32_t rowCount = 0;     // "行数量"
  std::int32_t columnCount = 0;  // "列数量"
  std::string data;              // "数据内容": the text to put back
  UndoKind kind = UndoKind::Cell;
  // A command: every cell and mark it changed, with what they held before.
  std::vector<CellText> cells;
  std::vector<MarkState> marks;
  // The pairwise judgements before, when the command changed them; a step
  // swaps them with the workbench's.
  std::optional<PairwiseJudgements> pairwise;
};

// What a command may change, taken before it runs.
struct CommandSnapshot {
  std::vector<std::string> texts;  // row by row
  Roof roof;
  PairwiseJudgements pairwise;
  static CommandSnapshot of(const Sheet& sheet, const Roof& roof, const PairwiseJudgements& pairwise);
};
// A command's record from the state before it and the state after it: only what changed.
UndoRecord recordCommand(const CommandSnapshot& before, const Sheet& sheet, const Roof& roof,
                         const PairwiseJudgements& pairwise);
// The same for a change of the roof alone.
UndoRecord recordRoofCommand(const Roof& before, const Roof& roof);

class EditHistory {
 public:
  // A new step; the redo history is dropped.
  void push(UndoRecord record);
  // One step back or forward: the record's cell gets its saved text, and the
  // text it had goes onto the other stack. False when there was nothing to do
  // or the cell already held the saved text.
  bool undo(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise);
  bool redo(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise);
  void clear();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  const std::vector<UndoRecord>& undoStack() const { return undo_; }
  const std::vector<UndoRecord>& redoStack() const { return redo_; }

 private:
  static bool step(Sheet& sheet, Roof& roof, PairwiseJudgements& pairwise, std::vector<UndoRecord>& from,
                   std::vector<UndoRecord>& to);

  std::vector<UndoRecord> undo_;
  std::vector<UndoRecord> redo_;
};

}  // namespace vlq
