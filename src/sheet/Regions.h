#pragma once
// Where each part of the House of Quality lives in the sheet.

namespace vlq::region {

constexpr int kCustomerCount = 15;
constexpr int kTechnicalCount = 20;

constexpr int kDirectionRow = 0;
constexpr int kNameRow = 1;
constexpr int kFirstCustomerRow = 7;
constexpr int kLastCustomerRow = 21;
constexpr int kTechAbsoluteRow = 22;
constexpr int kSatisfactionRow = 22;
constexpr int kTechRelativeRow = 23;
constexpr int kFirstTechRatingRow = 24;  // 24 A, 25 B, 26 own company
constexpr int kDesignTargetRow = 27;

constexpr int kTextColumn = 0;
constexpr int kImportanceColumn = 18;
constexpr int kRatingAColumn = 81;
constexpr int kRatingBColumn = 84;
constexpr int kOwnColumn = 87;
constexpr int kTargetColumn = 90;
constexpr int kRatioColumn = 92;
constexpr int kSalesPointColumn = 96;
constexpr int kAbsoluteColumn = 98;
constexpr int kRelativeColumn = 101;
constexpr int kEvaluationColumn = 80;

// Customer requirement i (1..15) lives in this row.
constexpr int customerRow(int i) { return i + 6; }
// Technical requirement j (1..20) lives in this column.
constexpr int techColumn(int j) { return 3 * j + 18; }
constexpr bool isTechColumn(int c) { return c >= 21 && c <= 78 && c % 3 == 0; }
constexpr bool isCustomerRow(int r) { return r >= kFirstCustomerRow && r <= kLastCustomerRow; }

// Customer rating columns of competitor A, competitor B, own company, target (k = 1..4).
constexpr int ratingColumn(int k) { return 3 * k + 78; }
// Customer satisfaction cell column of party k (1..4): 80, 83, 86, 89.
constexpr int satisfactionColumn(int k) { return 3 * k + 77; }

// Caption label k (1..29) sits over the column triplet starting at this column.
constexpr int labelFirstColumn(int k) { return 3 * k + 14; }
constexpr int labelColumn(int k) { return 3 * k + 15; }
// The row-1 cell that a left press on caption label k (1..29) makes current.
// Mostly the middle column of the label's block; the importance, ratio and
// weight blocks take their first column, the cell that holds the merged
// block, so that typing there edits the cell that is shown.
constexpr int labelCursorColumn(int k) {
  switch (k) {
    case 1:
      return 17;
    case 26:
      return kRatioColumn;
    case 28:
      return kAbsoluteColumn;
    case 29:
      return kRelativeColumn;
    default:
      return labelColumn(k);
  }
}

// The three rating sets: caption label, customer rating column, technical row, name cell row.
struct RatingSet {
  int label;
  int customerColumn;
  int technicalRow;
};
constexpr RatingSet kRatingSets[3] = {{22, 81, 24}, {23, 84, 25}, {24, 87, 26}};

}  // namespace vlq::region
