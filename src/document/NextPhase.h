#pragma once
// Output > Next phase: the named technical requirements of one house, with
// their weights, become the customer requirements of the next house.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sheet/InputRules.h"
#include "sheet/Regions.h"
#include "sheet/Sheet.h"

namespace vlq {

// One technical requirement as the next phase sees it.
struct TechnicalColumn {
  std::string name;
  double relativeWeight = 0;  // as the sheet shows it: scales the importance
  std::string ownRating;      // row 26
  std::string designTarget;   // row 27
  double weight = 0;          // the absolute weight in full: orders the requirements
};

// A customer requirement of the next phase.
struct CarriedRequirement {
  std::string text;
  std::string importance;
  std::string ownRating;
  std::string target;
  bool operator==(const CarriedRequirement&) const = default;
};

enum class NextPhaseRefusal { InvalidInput, NoWeights, NoNames };

struct NextPhasePlan {
  std::optional<NextPhaseRefusal> refusal;
  std::optional<RuleFailure> invalid;       // the input that made the refusal InvalidInput
  std::vector<CarriedRequirement> carried;  // heaviest first
  std::vector<std::string> leftOut;         // names beyond the fifteen rows, heaviest first
};

// The importance of a requirement of relative weight `weight` when the
// heaviest carried one has `highest`: scaled to 10, one decimal, at least 0.1.
std::string scaledImportance(double weight, double highest);

// Chooses the named requirements (a name of blanks only is no name), orders
// them as every ranking is (analysis/Ranking: by the weight in full, ties in
// column order), keeps as many as the next house
// has rows and scales their importances. Refused when no named requirement
// has a weight, or none has a name.
NextPhasePlan planNextPhase(const std::vector<TechnicalColumn>& columns);

// The plan of a whole sheet: its inputs are checked and its weights computed
// from them, so the figures carried are those of the inputs as they stand,
// whatever the weight cells show. The sheet is left as it is.
// `names` holds technical requirement j's name at index j (1..20).
NextPhasePlan planNextPhaseOf(const Sheet& sheet, const std::array<std::string, region::kTechnicalCount + 1>& names);

}  // namespace vlq
