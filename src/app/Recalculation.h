#pragma once
// The full pass that follows every change of the inputs.

namespace vlq {

class Workbench;

// Name sync, column sums, validation, results, charts. False when an input
// was rejected (nothing was computed then).
bool Recalculate(Workbench& bench);
// Copies of a rating-set name that came apart (a file, a cleared row) take
// the label's or the name cell's text, as the last click in the sheet decides.
void syncRatingSetNames(Workbench& bench);
// The input check with its message and the restore of the rejected cell.
bool ValidateSheet(Workbench& bench);

}  // namespace vlq
