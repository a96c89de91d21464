/*
 * Turns the technical requirements of one house into the customer rows of the next.
 * planNextPhaseOf first checks the sheet's inputs, recomputes the weights from them and gathers
 * one TechnicalColumn per requirement. planNextPhase then keeps the named ones and orders them by
 * absolute weight. It carries as many as there are customer rows, and scaledImportance scales each
 * importance against the heaviest.
 */
#include "document/NextPhase.h"

#include <algorithm>
#include <cmath>

#include "analysis/Ranking.h"
#include "sheet/Calculator.h"
#include "sheet/Number.h"

namespace vlq {

using namespace region;

namespace {

bool isNamed(const std::string& name) { return name.find_first_not_of(" \t\r\n") != std::string::npos; }

}  // namespace

std::string scaledImportance(double weight, double highest) {
  // Half away from zero, nudged as Round3 is, so 6.25 gives 6.3 however the division lands.
  const double tenths = std::floor(weight / highest * 100.0 + 0.5 + 1e-9);
  return writeNumber(std::max(tenths, 1.0) / 10.0);
}

NextPhasePlan planNextPhase(const std::vector<TechnicalColumn>& columns) {
  NextPhasePlan plan;
  std::vector<const TechnicalColumn*> named;
  bool anyWeight = false;
  for (const TechnicalColumn& column : columns) {
    // This is checked over every column, named or not, so a sheet with no weight at all is refused
    // before names are looked at.
    anyWeight = anyWeight || !isZero(column.relativeWeight);
    if (isNamed(column.name)) named.push_back(&column);
  }
  if (!anyWeight) {
    plan.refusal = NextPhaseRefusal::NoWeights;
    return plan;
  }
  if (named.empty()) {
    plan.refusal = NextPhaseRefusal::NoNames;
    return plan;
  }
  std::vector<double> weights;
  for (const TechnicalColumn* column : named) weights.push_back(column->weight);
  std::vector<const TechnicalColumn*> ranked;
  // rankByWeight returns places that index into weights, which runs parallel to named, so each
  // place maps back to its column.
  for (const RankedPlace& place : rankByWeight(weights)) ranked.push_back(named[place.index]);
  named = std::move(ranked);
  // The scale is the relative weight of the column that ranks first by absolute weight.
  const double highest = named.front()->relativeWeight;
  // Weights belong to unnamed columns only: nothing to scale by.
  if (isZero(highest)) {
    plan.refusal = NextPhaseRefusal::NoWeights;
    return plan;
  }
  for (std::size_t i = 0; i < named.size(); ++i) {
    const TechnicalColumn& column = *named[i];
    // Columns past the customer row count are listed only by name.
    if (i < static_cast<std::size_t>(kCustomerCount)) {
      plan.carried.push_back(
          {column.name, scaledImportance(column.relativeWeight, highest), column.ownRating, column.designTarget});
    } else {
      plan.leftOut.push_back(column.name);
    }
  }
  return plan;
}

NextPhasePlan planNextPhaseOf(const Sheet& sheet, const std::array<std::string, kTechnicalCount + 1>& names) {
  if (const std::optional<RuleFailure> failure = findBrokenRule(sheet)) {
    NextPhasePlan plan;
    plan.refusal = NextPhaseRefusal::InvalidInput;
    plan.invalid = failure;
    return plan;
  }
  const TechnicalWeights weights = technicalWeights(readInputs(sheet));
  std::vector<TechnicalColumn> columns;
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = techColumn(j);
    // A column's own rating is read from the third technical rating row, kFirstTechRatingRow + 2;
    // index 0 of names is never read.
    columns.push_back({names[j], weights.relative[j], sheet.text(kFirstTechRatingRow + 2, c),
                       sheet.text(kDesignTargetRow, c), weights.absolute[j]});
  }
  return planNextPhase(columns);
}

}  // namespace vlq
