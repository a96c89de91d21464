#include "sheet/Calculator.h"

#include "sheet/Number.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

ColumnRelationSum SumRelations(const Sheet& sheet) {
  ColumnRelationSum sums{};
  for (int j = 1; j <= kTechnicalCount; ++j) {
    double sum = 0;
    for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) sum += sheet.number(r, TechColumn(j));
    sums[j] = Truncate(sum);
  }
  return sums;
}

namespace {

bool HasOwnAndTarget(const Sheet& sheet, int r) {
  return !IsZero(sheet.number(r, kOwnColumn)) && !IsZero(sheet.number(r, kTargetColumn));
}

void CustomerWeights(Sheet& sheet) {
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    if (HasOwnAndTarget(sheet, r)) {
      sheet.setNumber(r, kRatioColumn, Round3(sheet.number(r, kTargetColumn) / sheet.number(r, kOwnColumn)));
      const double weight =
          sheet.number(r, kImportanceColumn) * sheet.number(r, kRatioColumn) * sheet.number(r, kSalesPointColumn);
      sheet.setNumber(r, kAbsoluteColumn, Round3(weight));
    } else {
      sheet.setText(r, kRatioColumn, "1");
      sheet.setText(r, kAbsoluteColumn, "0");
    }
  }
  double total = 0;
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) total += sheet.number(r, kAbsoluteColumn);
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    // A row with both ratings but no importance has weight 0, so the total can be 0.
    if (HasOwnAndTarget(sheet, r) && !IsZero(total)) {
      sheet.setNumber(r, kRelativeColumn, Round3(sheet.number(r, kAbsoluteColumn) / total));
    } else {
      sheet.setText(r, kRelativeColumn, "0");
    }
  }
}

void TechnicalWeights(Sheet& sheet) {
  bool anyImportance = false;
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r)
    anyImportance = anyImportance || !IsZero(sheet.number(r, kImportanceColumn));
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = TechColumn(j);
    if (anyImportance) {
      double weight = 0;
      for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r)
        weight += sheet.number(r, kImportanceColumn) * sheet.number(r, c);
      sheet.setNumber(kTechAbsoluteRow, c, weight);
    } else {
      sheet.setText(kTechAbsoluteRow, c, "0");
    }
    sheet.setText(kTechRelativeRow, c, "0");
  }
  double total = 0;
  for (int j = 1; j <= kTechnicalCount; ++j) total += sheet.number(kTechAbsoluteRow, TechColumn(j));
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = TechColumn(j);
    if (!IsZero(total)) {
      sheet.setNumber(kTechRelativeRow, c, Round3(sheet.number(kTechAbsoluteRow, c) / total));
    } else {
      sheet.setText(kTechRelativeRow, c, "0");
    }
  }
}

void SatisfactionAndEvaluation(Sheet& sheet, const ColumnRelationSum& sums) {
  std::int32_t total = 0;
  for (int j = 1; j <= kTechnicalCount; ++j) total += sums[j];
  double importanceSum = 0;
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) importanceSum += sheet.number(r, kImportanceColumn);

  for (int k = 1; k <= 4; ++k) {
    const int ratingColumn = RatingColumn(k);
    if (!IsZero(importanceSum)) {
      double weighted = 0;
      for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r)
        weighted += sheet.number(r, kImportanceColumn) * sheet.number(r, ratingColumn);
      sheet.setNumber(kSatisfactionRow, SatisfactionColumn(k), Round3(weighted / 5 / importanceSum));
    } else {
      sheet.setText(kSatisfactionRow, SatisfactionColumn(k), "0");
    }

    const int row = 23 + k;
    if (total != 0) {
      double weighted = 0;
      for (int j = 1; j <= kTechnicalCount; ++j) weighted += sheet.number(row, TechColumn(j)) * sums[j];
      sheet.setNumber(row, kEvaluationColumn, Round3(weighted / 5 / total));
    } else {
      sheet.setText(row, kEvaluationColumn, "0");
    }
  }
}

}  // namespace

void ComputeResults(Sheet& sheet, const ColumnRelationSum& sums) {
  Sheet::Batch batch(sheet);
  CustomerWeights(sheet);
  TechnicalWeights(sheet);
  SatisfactionAndEvaluation(sheet, sums);
}

}  // namespace vlq
