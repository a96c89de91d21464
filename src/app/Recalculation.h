#pragma once
// The full pass that follows every change of the inputs.

namespace vlq {

class Workbench;

// Column sums, validation, results, charts. False when an input was rejected
// (nothing was computed then).
bool Recalculate(Workbench& bench);
// The input check with its message and the restore of the rejected cell.
bool ValidateSheet(Workbench& bench);

}  // namespace vlq
