/*
 * Builds the four Edit commands that clear or delete the row or column under the cursor. Each
 * picks an Action, a closure over the Workbench, from the cursor's row or column, or nothing when
 * that row or column may not be changed. runCommand frames it the same way each time: with no
 * action it shows the refusal; otherwise it takes a snapshot of sheet, roof and pairwise, runs the
 * action inside a Sheet batch, pushes one undo step and recalculates. Clearing empties cells in
 * place. Deleting a customer row or technical column shifts the later requirements up or left;
 * other deletable rows and columns fall back to clearing.
 */
#include "editing/RowColumnCommands.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

// A customer row's own input cells. Its relationship cells lie in the technical columns and are
// handled through techColumn.
constexpr int kCustomerInputColumns[] = {kTextColumn,    kImportanceColumn, kRatingAColumn,
                                         kRatingBColumn, kOwnColumn,        kTargetColumn};
// The rows a technical requirement keeps its inputs in, besides its name
// (which only Workbench::setItemName writes).
constexpr int kTechnicalRows[] = {
    kDirectionRow, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27};

using Action = std::function<void(Workbench&)>;

void clear(Sheet& sheet, int r, int c) { sheet.setText(r, c, ""); }

// Empties the row's cell in each of the kTechnicalCount technical columns.
void clearTechnicalCells(Sheet& sheet, int row) {
  for (int j = 1; j <= kTechnicalCount; ++j) clear(sheet, row, techColumn(j));
}

// The sales point goes back to "1" rather than to empty, as it does for a cleared or shifted
// customer row.
void resetSalesPoints(Sheet& sheet) {
  for (int i = 1; i <= kCustomerCount; ++i) sheet.setText(customerRow(i), kSalesPointColumn, "1");
}

// Returns a pointer into kRatingSets, or nullptr when no set owns the column.
const RatingSet* ratingSetOfColumn(int column) {
  for (const RatingSet& set : kRatingSets)
    if (set.customerColumn == column) return &set;
  return nullptr;
}

void clearCustomerRequirement(Sheet& sheet, int row) {
  for (int c : kCustomerInputColumns) clear(sheet, row, c);
  clearTechnicalCells(sheet, row);
}

// A customer row loses its inputs and relationships, and its pairwise judgements go by requirement
// number; row kFirstCustomerRow + 2 is requirement 3. A rating set's technical row also empties
// that set's customer column. The direction and design target rows lose only their technical
// cells. Any other row gives nullopt, which runCommand turns into a refusal.
std::optional<Action> clearRowAction(int row) {
  if (isCustomerRow(row)) {
    return [row](Workbench& b) {
      clearCustomerRequirement(b.sheet, row);
      b.sheet.setText(row, kSalesPointColumn, "1");
      // Its comparisons were about the requirement that is gone.
      b.pairwise.removeRequirement(row - kFirstCustomerRow + 1);
    };
  }
  for (const RatingSet& set : kRatingSets) {
    if (row != set.technicalRow) continue;
    // The name goes too when the last click was on its name cell; from
    // anywhere else in the row, the name stays.
    return [set](Workbench& b) {
      if (!b.nameSyncFromLabels) b.setItemName(set.label, "");
      clearTechnicalCells(b.sheet, set.technicalRow);
      for (int i = 1; i <= kCustomerCount; ++i) clear(b.sheet, customerRow(i), set.customerColumn);
    };
  }
  if (row == kDesignTargetRow || row == kDirectionRow) {
    return [row](Workbench& b) { clearTechnicalCells(b.sheet, row); };
  }
  return std::nullopt;
}

// Every roof pair with j goes to None. MarkIndex is given the smaller number first: for j = 5 and
// other = 2 it gets (2, 5).
void clearTechnicalRequirement(Workbench& b, int j) {
  const int column = techColumn(j);
  b.setItemName(j + 1, "");
  for (int row : kTechnicalRows) clear(b.sheet, row, column);
  for (int other = 1; other <= kTechnicalCount; ++other) {
    if (other != j) b.roof.SetState(MarkIndex(std::min(j, other), std::max(j, other)), CorrelationState::None);
  }
}

// Handles a rating set's column, the target column, a technical requirement's column (through
// requirementAtColumn) or the sales point column. Any other column gives nullopt.
std::optional<Action> clearColumnAction(int column) {
  if (const RatingSet* found = ratingSetOfColumn(column)) {
    const RatingSet set = *found;
    return [set](Workbench& b) {
      for (int i = 1; i <= kCustomerCount; ++i) clear(b.sheet, customerRow(i), set.customerColumn);
      b.setItemName(set.label, "");
      clearTechnicalCells(b.sheet, set.technicalRow);
    };
  }
  if (column == kTargetColumn) {
    return [](Workbench& b) {
      for (int i = 1; i <= kCustomerCount; ++i) clear(b.sheet, customerRow(i), kTargetColumn);
    };
  }
  if (const int j = requirementAtColumn(column)) {
    return [j](Workbench& b) { clearTechnicalRequirement(b, j); };
  }
  if (column == kSalesPointColumn) return [](Workbench& b) { resetSalesPoints(b.sheet); };
  return std::nullopt;
}

// Each later row moves up one. Its source cells are emptied, and its sales point set to "1", so
// the last row ends blank.
void removeCustomerRequirement(Sheet& sheet, int row) {
  clearCustomerRequirement(sheet, row);
  for (int s = row + 1; s <= kLastCustomerRow; ++s) {
    const auto move = [&](int c) {
      sheet.setText(s - 1, c, sheet.text(s, c));
      sheet.setText(s, c, c == kSalesPointColumn ? "1" : "");
    };
    for (int c : kCustomerInputColumns) move(c);
    move(kSalesPointColumn);
    for (int j = 1; j <= kTechnicalCount; ++j) move(techColumn(j));
  }
  // When the removed row is the last one, the loop does not run and clearCustomerRequirement
  // leaves the sales point alone, so it is set here.
  if (row == kLastCustomerRow) sheet.setText(kLastCustomerRow, kSalesPointColumn, "1");
}

// Cells, names and roof pairs all renumber the same way: requirement k > j becomes k - 1.
void removeTechnicalRequirement(Workbench& b, int j) {
  Sheet& sheet = b.sheet;
  for (int row : kTechnicalRows) clear(sheet, row, techColumn(j));
  for (int k = j + 1; k <= kTechnicalCount; ++k) {
    for (int row : kTechnicalRows) {
      sheet.setText(row, techColumn(k - 1), sheet.text(row, techColumn(k)));
      clear(sheet, row, techColumn(k));
    }
  }
  // Requirement k's name is on label k + 1; each name moves with its requirement.
  for (int k = j; k < kTechnicalCount; ++k) b.setItemName(k + 1, b.labels[k + 2].caption());
  b.setItemName(kTechnicalCount + 1, "");
  // Every pair keeps its state under the new numbers; pairs with j go, and
  // requirement 20 is left with none.
  Roof moved = b.roof;
  moved.clearAll();
  for (int a = 1; a < kTechnicalCount; ++a) {
    for (int c = a + 1; c <= kTechnicalCount; ++c) {
      if (a == j || c == j) continue;
      // For j = 3: pair (2, 5) becomes (2, 4), and pair (4, 7) becomes (3, 6).
      moved.SetState(MarkIndex(a - (a > j), c - (c > j)), b.roof.GetState(MarkIndex(a, c)));
    }
  }
  // The renumbered states are written back mark by mark into the workbench's own roof.
  for (int m = 1; m <= kMarkCount; ++m) b.roof.SetState(m, moved.GetState(m));
}

// Only customer rows shift. The direction row and the rows from kFirstTechRatingRow to
// kDesignTargetRow are cleared as Clear row would clear them.
std::optional<Action> deleteRowAction(int row) {
  if (isCustomerRow(row)) {
    return [row](Workbench& b) {
      removeCustomerRequirement(b.sheet, row);
      // The comparisons follow their requirements up a row.
      b.pairwise.removeRequirementAndShift(row - kFirstCustomerRow + 1);
    };
  }
  if (row == kDirectionRow || (row >= kFirstTechRatingRow && row <= kDesignTargetRow)) return clearRowAction(row);
  return std::nullopt;
}

std::optional<Action> deleteColumnAction(int column) {
  if (ratingSetOfColumn(column) || column == kTargetColumn) return clearColumnAction(column);
  if (const int j = requirementAtColumn(column)) {
    return [j](Workbench& b) { removeTechnicalRequirement(b, j); };
  }
  if (column == kSalesPointColumn) return clearColumnAction(column);
  return std::nullopt;
}

// The frame every command shares: busy, refusal, one undo record, marks
// reset, modified, recalculated, timed.
void runCommand(Workbench& b, Operation operation, std::optional<Action> action, TextId refusal, bool deletes) {
  // One refresh for the whole command: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(b);
  // On the refusal path, busy is switched off before the message is shown. Delete column closes
  // the correlation list there too.
  b.startOperation();
  b.shell().setBusy(true);
  hideHighlightLines(b);
  if (!action) {
    b.shell().setBusy(false);
    if (operation == Operation::DeleteColumn) CloseAllCorrelationsIfOpen(b);
    b.message(refusal, MessageIcon::Stop);
    return;
  }
  {
    Sheet::Batch batch(b.sheet);
    // The snapshot is taken before the action, so recordCommand can build the undo step from the
    // state before and after it.
    const CommandSnapshot before = CommandSnapshot::of(b.sheet, b.roof, b.pairwise);
    (*action)(b);
    pushCommandStep(b, recordCommand(before, b.sheet, b.roof, b.pairwise));
    b.refresh(kRefreshLabels | kRefreshRoof);
    ResetAnalysisMarks(b);
    MarkModified(b);
    Recalculate(b);
  }
  b.shell().setBusy(false);
  b.ShowTimingMessage(operation);
  // Only the two delete commands close the correlation list once they have run.
  if (deletes) CloseAllCorrelationsIfOpen(b);
}

CellPos cursor(const Workbench& b) { return b.currentCell; }

}  // namespace

// Worked values: 21 → (21-17)/3 = 1; 23, 24 and 25 → 2; 78 and 79 → 20. Column 19 gives 0, which
// max lifts to 1.
int requirementAtColumn(int column) {
  if (column < 19 || column > 79) return 0;
  return std::max(1, (column - 17) / 3);
}

void clearRow(Workbench& b) {
  runCommand(b, Operation::ClearRow, clearRowAction(cursor(b).row), TextId::RowClearForbidden, false);
}

void clearColumn(Workbench& b) {
  runCommand(b, Operation::ClearColumn, clearColumnAction(cursor(b).column), TextId::ColumnClearForbidden, false);
}

void deleteRow(Workbench& b) {
  runCommand(b, Operation::DeleteRow, deleteRowAction(cursor(b).row), TextId::RowDeleteForbidden, true);
}

void deleteColumn(Workbench& b) {
  runCommand(b, Operation::DeleteColumn, deleteColumnAction(cursor(b).column), TextId::ColumnDeleteForbidden, true);
}

}  // namespace vlq
