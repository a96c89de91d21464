#pragma once
// The computed cells of the matrix, derived from its inputs in one full pass.

#include <array>
#include <cstdint>

#include "sheet/Regions.h"
#include "sheet/Sheet.h"

namespace vlq {

// Element j (1..20) holds the sum of technical requirement j's relationships.
using ColumnRelationSum = std::array<std::int32_t, region::kTechnicalCount + 1>;

// Every input of the matrix read as a number once; indices are 1-based
// (customer requirement i, technical requirement j, party k = A, B, own, target).
struct MatrixInputs {
  std::array<double, region::kCustomerCount + 1> importance{};
  std::array<double, region::kCustomerCount + 1> salesPoint{};
  std::array<std::array<double, 5>, region::kCustomerCount + 1> rating{};
  std::array<std::array<double, region::kTechnicalCount + 1>, region::kCustomerCount + 1> relation{};
  // Technical ratings of A, B, own company and the design target (k = 1..4).
  std::array<std::array<double, region::kTechnicalCount + 1>, 5> technicalRating{};
};

MatrixInputs readInputs(const Sheet& sheet);

// The technical weights as the sheet holds them, from plain inputs: the
// absolute weight is written unrounded, and each relative weight divides the
// absolute weight as read back from its cell by the total of those read-backs.
struct TechnicalWeights {
  bool anyImportance = false;                                  // else every absolute weight is 0
  bool anyWeight = false;                                      // the total is not zero; else every relative weight is 0
  std::array<double, region::kTechnicalCount + 1> absolute{};  // before it is written
  std::array<double, region::kTechnicalCount + 1> relative{};  // rounded, as written
};
TechnicalWeights technicalWeights(const MatrixInputs& inputs);
// Customer requirement i's absolute weight before its rounding: importance x
// improvement ratio (rounded, as its cell holds it) x sales point; 0 unless
// both the own rating and the target are given.
double customerWeight(const MatrixInputs& inputs, int i);
ColumnRelationSum sumRelations(const MatrixInputs& inputs);

// Improvement ratios, customer and technical weights, customer satisfaction and
// technical evaluation, in that order. Each step reads back the rounded values
// that the earlier steps wrote, so the figures on screen add up.
void computeResults(Sheet& sheet, const MatrixInputs& inputs, const ColumnRelationSum& sums);

}  // namespace vlq
