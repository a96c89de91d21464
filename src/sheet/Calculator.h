#pragma once
// The computed cells of the matrix, derived from its inputs in one full pass.

#include <array>
#include <cstdint>

#include "sheet/Sheet.h"

namespace vlq {

// Element j (1..20) holds the sum of technical requirement j's relationships.
using ColumnRelationSum = std::array<std::int32_t, 21>;

ColumnRelationSum SumRelations(const Sheet& sheet);

// Improvement ratios, customer and technical weights, customer satisfaction and
// technical evaluation, in that order. Each step reads back the rounded values
// that the earlier steps wrote, so the figures on screen add up.
void ComputeResults(Sheet& sheet, const ColumnRelationSum& sums);

}  // namespace vlq
