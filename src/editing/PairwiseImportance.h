#pragma once
// The Apply of importance by pairwise comparison: the judgements become the
// document's and the weights they give become the requirements' importances,
// as one undoable step.

#include <string>
#include <utility>
#include <vector>

#include "analysis/Pairwise.h"

namespace vlq {

class Workbench;

// The customer requirements that take part in the comparison: those with a
// name, in sheet order (1..15). The window and the report ask the same.
std::vector<int> namedCustomerRequirements(const Workbench& bench);

// A customer requirement's number (1..15) and the text for its importance
// cell, as solvePairwise's importanceTexts give it ("10", "6.3", "0.1").
using RequirementImportance = std::pair<int, std::string>;

// Stores `judgements` in the workbench and writes each importance into its
// requirement's importance cell: one undo step for both, one recalculation,
// one refresh, the document marked modified. False, with nothing changed,
// when a number is not a requirement or a text breaks the importance
// column's input rule. True without a step when nothing would change.
bool applyPairwiseImportances(Workbench& bench, const PairwiseJudgements& judgements,
                              const std::vector<RequirementImportance>& importances);

}  // namespace vlq
