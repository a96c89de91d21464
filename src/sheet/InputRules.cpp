/*
 * Decides which text each input region of the sheet accepts, and reports the first cell that
 * breaks its rule. checkInputRegions walks the regions in a fixed order and colours every
 * relationship cell through paintRelationship on the way. findBrokenRule runs the same walk on a
 * copy that notifies no one. ruleOfCell and passesRule judge a single typed value with the same
 * predicates, so a value refused when typed is one the whole-sheet check also refuses.
 * cellCaption, ruleFailureText and hintForCell turn a cell position into translated text for
 * messages and hints.
 */
#include "sheet/InputRules.h"

#include "sheet/Number.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

// Empty passes. Otherwise the text must be exactly one character from 1 to 5, so "05" or "3.0"
// fail.
bool isRating(const std::string& t) { return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '5'); }

bool isImportance(const std::string& t) {
  if (t.empty()) return true;
  // A leading digit is required, so a sign or blank that readNumber would skip is refused here.
  if (t[0] < '0' || t[0] > '9') return false;
  const double v = readNumber(t);
  // Accepts values in (0, 10] within the zero tolerance: "0" fails, "10" passes, and "10.5" fails
  // because 0.5 is above the tolerance.
  return v > kZeroTolerance && v - 10.0 <= kZeroTolerance;
}

// Only these three exact spellings pass. Empty fails, so regionDefault gives "1" for this column
// rather than an empty text.
bool isSalesPoint(const std::string& t) { return t == "1" || t == "1.2" || t == "1.5"; }

bool isDirection(const std::string& t) { return t.empty() || t == "+" || t == "-"; }

// The fill of an allowed relationship value; text in the fill colour, so the
// matrix shows solid blocks, not digits.
std::optional<Rgb> relationshipFill(const std::string& t) {
  if (t == "9") return colour::kRed;
  if (t == "3") return colour::kBlue;
  if (t == "1") return colour::kDarkGrey;
  return std::nullopt;
}

// Colours a relationship cell by its value; false for a value that is not
// allowed, which shows as plain text on white so that it can be read.
bool paintRelationship(Sheet& sheet, int r, int c) {
  const Cell& cell = sheet.cell(r, c);
  // An empty cell counts as allowed and turns white, keeping its foreground colour.
  if (cell.text.empty()) {
    sheet.setCellColours(r, c, colour::kWhite, cell.look.foreground);
    return true;
  }
  const std::optional<Rgb> fill = relationshipFill(cell.text);
  if (!fill) {
    sheet.setCellColours(r, c, colour::kWhite, colour::kBlack);
    return false;
  }
  sheet.setCellColours(r, c, *fill, *fill);
  return true;
}

}  // namespace

std::optional<RuleFailure> checkInputRegions(Sheet& sheet) {
  // Every relationship cell takes the colour of its own text, also past a
  // failure: a colour left from before could show a value the cell no longer holds.
  std::optional<RuleFailure> relationship;
  // Row-major order: the failure recorded is the refused cell in the lowest row, then the lowest
  // technical column. Later refusals are only painted.
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r)
    for (int j = 1; j <= kTechnicalCount; ++j)
      if (!paintRelationship(sheet, r, techColumn(j)) && !relationship)
        relationship = RuleFailure{{r, techColumn(j)}, Rule::Relationship};
  // A relationship failure is reported before any other rule, even a broken importance in an
  // earlier row.
  if (relationship) return relationship;

  // Within each row, importance is judged before sales point, and each row is finished before the
  // next one.
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    if (!isImportance(sheet.text(r, kImportanceColumn))) return RuleFailure{{r, kImportanceColumn}, Rule::Importance};
    if (!isSalesPoint(sheet.text(r, kSalesPointColumn))) return RuleFailure{{r, kSalesPointColumn}, Rule::SalesPoint};
  }

  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r)
    for (int k = 1; k <= 4; ++k)
      if (!isRating(sheet.text(r, ratingColumn(k)))) return RuleFailure{{r, ratingColumn(k)}, Rule::Rating};

  for (int j = 1; j <= kTechnicalCount; ++j)
    if (!isDirection(sheet.text(kDirectionRow, techColumn(j))))
      return RuleFailure{{kDirectionRow, techColumn(j)}, Rule::Direction};

  // Rows 24..27 hold the three rating sets' technical ratings and the design targets, and every
  // one of them is judged as a rating.
  for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
    for (int j = 1; j <= kTechnicalCount; ++j)
      if (!isRating(sheet.text(r, techColumn(j)))) return RuleFailure{{r, techColumn(j)}, Rule::Rating};

  return std::nullopt;
}

// Covers the same regions that checkInputRegions visits. A cell outside them gets no rule.
std::optional<Rule> ruleOfCell(CellPos cell) {
  const int r = cell.row, c = cell.column;
  if (isCustomerRow(r)) {
    if (isTechColumn(c)) return Rule::Relationship;
    if (c == kImportanceColumn) return Rule::Importance;
    if (c == kSalesPointColumn) return Rule::SalesPoint;
    for (int k = 1; k <= 4; ++k)
      if (c == ratingColumn(k)) return Rule::Rating;
    return std::nullopt;
  }
  if (!isTechColumn(c)) return std::nullopt;
  if (r == kDirectionRow) return Rule::Direction;
  if (r >= kFirstTechRatingRow && r <= kDesignTargetRow) return Rule::Rating;
  return std::nullopt;
}

bool passesRule(Rule rule, const std::string& text) {
  switch (rule) {
    case Rule::Relationship:
      // Gives the same verdict as paintRelationship's return value, without painting anything.
      return text.empty() || relationshipFill(text).has_value();
    case Rule::Importance:
      return isImportance(text);
    case Rule::SalesPoint:
      return isSalesPoint(text);
    case Rule::Rating:
      return isRating(text);
    case Rule::Direction:
      return isDirection(text);
  }
  // Reached only for a value outside the enumerators.
  return false;
}

void colourRelationshipCell(Sheet& sheet, CellPos cell) {
  // Any other cell is ignored, so callers may pass any position.
  if (isCustomerRow(cell.row) && isTechColumn(cell.column)) paintRelationship(sheet, cell.row, cell.column);
}

std::optional<RuleFailure> findBrokenRule(const Sheet& sheet) {
  // The check colours the relationship cells it passes: it works on a copy
  // that no screen hears of.
  Sheet copy = sheet;
  // An empty listener makes flush notify no one about the colour changes made on the copy.
  copy.setListener({});
  return checkInputRegions(copy);
}

std::string cellCaption(CellPos cell, Language language) {
  const auto tr = [language](TextId id) { return std::string(translate(id, language)); };
  const int r = cell.row, c = cell.column;
  const std::string separator = tr(TextId::CellSeparator);
  // Maps column c back to its technical requirement number j: c = 27 gives "3". Any other column
  // gives an empty string.
  const auto technical = [&] {
    for (int j = 1; j <= kTechnicalCount; ++j)
      if (techColumn(j) == c) return std::to_string(j);
    return std::string();
  };
  constexpr TextId parties[] = {TextId::ReportCompetitorA, TextId::ReportCompetitorB, TextId::ReportOwnCompany};
  if (isCustomerRow(r)) {
    // Requirement numbers count from 1, so row 11 gives 5.
    const std::string row = tr(TextId::CellCustomerRequirement) + std::to_string(r - kFirstCustomerRow + 1);
    std::string column;
    if (c == kImportanceColumn)
      column = tr(TextId::LabelImportance);
    else if (c == kSalesPointColumn)
      column = tr(TextId::CellSalesPoint);
    else if (c == ratingColumn(4))
      column = tr(TextId::LabelCustomerTargets);
    else if (c == kRatioColumn)
      column = tr(TextId::LabelImprovementRatio);
    else if (c == kAbsoluteColumn)
      column = tr(TextId::CapAbsoluteWeights);
    else if (c == kRelativeColumn)
      column = tr(TextId::CapRelativeWeights);
    else if (isTechColumn(c))
      column = tr(TextId::CellTechnicalColumn) + technical();
    // The three party rating columns (81, 84, 87) take the party names. The target column 90 is
    // already handled in the chain above.
    for (int k = 1; k <= 3; ++k)
      if (c == ratingColumn(k)) column = tr(parties[k - 1]);
    return column + separator + row;
  }
  std::string row;
  // Rows 24, 25 and 26 map to parties[0..2]. A row matching none of these cases leaves the row
  // caption empty.
  if (r == kDirectionRow)
    row = tr(TextId::CapDirection);
  else if (r == kDesignTargetRow)
    row = tr(TextId::CapDesignTargets);
  else if (r == kTechAbsoluteRow)
    row = tr(TextId::CapAbsoluteWeights);
  else if (r == kTechRelativeRow)
    row = tr(TextId::CapRelativeWeights);
  else if (r >= kFirstTechRatingRow && r < kDesignTargetRow)
    row = tr(parties[r - kFirstTechRatingRow]);
  return row + separator + tr(TextId::CellTechnicalRequirement) + technical();
}

std::string ruleFailureText(const RuleFailure& failure, Language language) {
  // Caption, the rule separator and a newline, followed by the rule message.
  return cellCaption(failure.cell, language) + std::string(translate(TextId::CellRuleSeparator, language)) + "\n" +
         std::string(translate(ruleMessage(failure.rule), language));
}

TextId ruleMessage(Rule rule) {
  switch (rule) {
    case Rule::Relationship:
      return TextId::RuleRelationship;
    case Rule::Importance:
      return TextId::RuleImportance;
    case Rule::SalesPoint:
      return TextId::RuleSalesPoint;
    case Rule::Rating:
      return TextId::RuleRating;
    case Rule::Direction:
      return TextId::RuleDirection;
  }
  return TextId::RuleRating;
}

// For every region that has a rule, the default passes it: "1" is an allowed sales point, and
// empty passes every other rule.
std::string regionDefault(int row, int column) { return isCustomerRow(row) && column == kSalesPointColumn ? "1" : ""; }

std::optional<TextId> hintForCell(int r, int c) {
  if (isCustomerRow(r)) {
    if (c == kImportanceColumn) return TextId::HintImportance;
    // Columns 21..78 span techColumn(1) to techColumn(20), including the two columns between each
    // pair. Columns 81..90 span ratingColumn(1) to ratingColumn(4).
    if (c >= 21 && c <= 78) return TextId::HintRelationship;
    if (c >= 81 && c <= 90) return TextId::HintRating;
    if (c == kSalesPointColumn) return TextId::HintSalesPoint;
  }
  if (r == kDirectionRow && c >= 20 && c <= 78) return TextId::HintDirection;
  // Rows 24..27 are the three rating rows and the design-target row.
  if (r >= 24 && r <= 27 && c >= 21 && c <= 78) return TextId::HintRating;
  // Column 0 of rows 24..26 holds the rating set names.
  if (c == 0 && (r == 24 || r == 25)) return TextId::HintCompetitor;
  if (c == 0 && r == 26) return TextId::HintYourCompany;
  if (c == 0 && r == 1) return TextId::HintCorner;
  return std::nullopt;
}

}  // namespace vlq
