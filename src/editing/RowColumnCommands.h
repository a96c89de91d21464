#pragma once
// Edit > Clear 1 row, Clear 1 column, Delete 1 row, Delete 1 column: empty or
// remove the requirement under the grid's cursor, as one undoable step. A
// customer requirement's pairwise judgements go with it, in the same step.

namespace vlq {

class Workbench;

void clearRow(Workbench& bench);
void clearColumn(Workbench& bench);
void deleteRow(Workbench& bench);
void deleteColumn(Workbench& bench);

// The technical requirement (1..20) a column command on `column` acts on, or 0.
// Each requirement's visible column 3j+18 has a zero-width neighbour on
// either side, which the keyboard can reach: both act on requirement j, the
// visible column nearest to them (3j+17 is where the cursor came from when
// moving left from 3j+18). Columns 19 and 20 lie left of requirement 1 and
// act on it.
int requirementAtColumn(int column);

}  // namespace vlq
