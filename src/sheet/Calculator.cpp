/*
 * Reads every matrix input as a number once and writes the computed cells: improvement ratios and
 * customer weights, technical weights, satisfaction and evaluation. Figures are rounded to three
 * decimals, and later figures are built from the rounded or read-back values the cells hold, so
 * on-screen numbers agree. computeResults runs the three writers in one batch; the column sums
 * come from sumRelations over the same inputs.
 */
#include "sheet/Calculator.h"

#include "sheet/Number.h"

namespace vlq {

using namespace region;

MatrixInputs readInputs(const Sheet& sheet) {
  MatrixInputs in;
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    in.importance[i] = sheet.number(r, kImportanceColumn);
    in.salesPoint[i] = sheet.number(r, kSalesPointColumn);
    for (int k = 1; k <= 4; ++k) in.rating[i][k] = sheet.number(r, ratingColumn(k));
    for (int j = 1; j <= kTechnicalCount; ++j) in.relation[i][j] = sheet.number(r, techColumn(j));
  }
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= kTechnicalCount; ++j) in.technicalRating[k][j] = sheet.number(23 + k, techColumn(j));
  return in;
}

ColumnRelationSum sumRelations(const MatrixInputs& in) {
  ColumnRelationSum sums{};
  for (int j = 1; j <= kTechnicalCount; ++j) {
    double sum = 0;
    for (int i = 1; i <= kCustomerCount; ++i) sum += in.relation[i][j];
    sums[j] = truncated(sum);
  }
  return sums;
}

TechnicalWeights technicalWeights(const MatrixInputs& in) {
  TechnicalWeights w;
  // One nonzero importance is enough for the absolute weights to be computed.
  for (int i = 1; i <= kCustomerCount; ++i) w.anyImportance = w.anyImportance || !isZero(in.importance[i]);
  // What the absolute weight's cell gives back once the number is written.
  std::array<double, kTechnicalCount + 1> readBack{};
  double total = 0;
  for (int j = 1; j <= kTechnicalCount; ++j) {
    if (w.anyImportance) {
      double weight = 0;
      for (int i = 1; i <= kCustomerCount; ++i) weight += in.importance[i] * in.relation[i][j];
      w.absolute[j] = weight;
      // Writing and reading back the number gives what the cell will hold; without any importance
      // readBack stays 0, so the total is 0.
      readBack[j] = readNumber(writeNumber(weight));
    }
    total += readBack[j];
  }
  w.anyWeight = !isZero(total);
  if (w.anyWeight)
    for (int j = 1; j <= kTechnicalCount; ++j) w.relative[j] = Round3(readBack[j] / total);
  return w;
}

namespace {

constexpr int kOwn = 3;
constexpr int kTarget = 4;

// Requiring a nonzero own rating also keeps improvementRatio from dividing by zero, as
// customerWeight checks this first.
bool hasOwnAndTarget(const MatrixInputs& in, int i) {
  return !isZero(in.rating[i][kOwn]) && !isZero(in.rating[i][kTarget]);
}

// As written: rounded, and the customer weight goes on from the rounded figure.
double improvementRatio(const MatrixInputs& in, int i) { return Round3(in.rating[i][kTarget] / in.rating[i][kOwn]); }

}  // namespace

double customerWeight(const MatrixInputs& in, int i) {
  if (!hasOwnAndTarget(in, i)) return 0;
  // E.g. importance 4, own 3, target 4: ratio Round3(1.3333) = 1.333; with sales point 1.2 the
  // weight is 4 × 1.333 × 1.2 = 6.3984, written as 6.398.
  return in.importance[i] * improvementRatio(in, i) * in.salesPoint[i];
}

namespace {

void customerWeights(Sheet& sheet, const MatrixInputs& in) {
  double total = 0;
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    if (hasOwnAndTarget(in, i)) {
      sheet.setNumber(r, kRatioColumn, improvementRatio(in, i));
      sheet.setNumber(r, kAbsoluteColumn, Round3(customerWeight(in, i)));
    } else {
      // Without both ratings the ratio cell reads "1" and the weight "0", written as text.
      sheet.setText(r, kRatioColumn, "1");
      sheet.setText(r, kAbsoluteColumn, "0");
    }
    // The total is read back from the sheet, so it adds the rounded weights as written.
    total += sheet.number(r, kAbsoluteColumn);
  }
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    // A row with both ratings but no importance has weight 0, so the total can be 0.
    if (hasOwnAndTarget(in, i) && !isZero(total)) {
      sheet.setNumber(r, kRelativeColumn, Round3(sheet.number(r, kAbsoluteColumn) / total));
    } else {
      sheet.setText(r, kRelativeColumn, "0");
    }
  }
}

void writeTechnicalWeights(Sheet& sheet, const MatrixInputs& in) {
  const TechnicalWeights weights = technicalWeights(in);
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = techColumn(j);
    if (weights.anyImportance) {
      // The absolute weight is written unrounded; its relative weight was already derived from its
      // read-back.
      sheet.setNumber(kTechAbsoluteRow, c, weights.absolute[j]);
    } else {
      sheet.setText(kTechAbsoluteRow, c, "0");
    }
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = techColumn(j);
    if (weights.anyWeight) {
      sheet.setNumber(kTechRelativeRow, c, weights.relative[j]);
    } else {
      sheet.setText(kTechRelativeRow, c, "0");
    }
  }
}

void satisfactionAndEvaluation(Sheet& sheet, const MatrixInputs& in, const ColumnRelationSum& sums) {
  // Wide enough for twenty saturated column sums.
  std::int64_t total = 0;
  for (int j = 1; j <= kTechnicalCount; ++j) total += sums[j];
  double importanceSum = 0;
  for (int i = 1; i <= kCustomerCount; ++i) importanceSum += in.importance[i];

  for (int k = 1; k <= 4; ++k) {
    if (!isZero(importanceSum)) {
      double weighted = 0;
      for (int i = 1; i <= kCustomerCount; ++i) weighted += in.importance[i] * in.rating[i][k];
      // E.g. importances 2 and 3, party k rated 5 and 4: (10 + 12) / 5 / 5 = 0.88.
      sheet.setNumber(kSatisfactionRow, satisfactionColumn(k), Round3(weighted / 5 / importanceSum));
    } else {
      sheet.setText(kSatisfactionRow, satisfactionColumn(k), "0");
    }

    const int row = 23 + k;
    if (total != 0) {
      double weighted = 0;
      for (int j = 1; j <= kTechnicalCount; ++j) weighted += in.technicalRating[k][j] * sums[j];
      // Each column's rating weighted by its relationship sum, scaled by 5 and the sum of all
      // column sums.
      sheet.setNumber(row, kEvaluationColumn, Round3(weighted / 5 / total));
    } else {
      sheet.setText(row, kEvaluationColumn, "0");
    }
  }
}

}  // namespace

void computeResults(Sheet& sheet, const MatrixInputs& inputs, const ColumnRelationSum& sums) {
  Sheet::Batch batch(sheet);
  // Only customerWeights reads back cells it wrote itself; the technical weights, satisfaction and
  // evaluation come from the inputs and the sums alone.
  customerWeights(sheet, inputs);
  writeTechnicalWeights(sheet, inputs);
  satisfactionAndEvaluation(sheet, inputs, sums);
}

}  // namespace vlq
