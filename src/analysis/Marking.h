#pragma once
// Analysis > Mark top 3 / Mark last 3: the three highest or lowest absolute
// weights of both kinds of requirement are painted red.

namespace vlq {

class Workbench;

enum class MarkKind { Top3, Last3 };

void markWeights(Workbench& bench, MarkKind kind);
// Removes every mark and unchecks both menu items.
void ResetAnalysisMarks(Workbench& bench);

}  // namespace vlq
