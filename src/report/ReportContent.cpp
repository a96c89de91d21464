/*
 * Gathers what the reports show from the workbench: the requirements in use, both rankings, the
 * correlation lists, the pairwise table and the header. The "used" lists decide which rows and
 * columns the reports and the CSV export hold. Both rankings go through rankRows, so they share
 * one ordering rule. Texts are taken as the sheet shows them; only the ranking weights are read as
 * numbers.
 */
#include "report/ReportContent.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "analysis/Pairwise.h"
#include "analysis/Ranking.h"
#include "app/AccessibleNames.h"
#include "app/Workbench.h"
#include "editing/PairwiseImportance.h"
#include "sheet/Calculator.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

std::vector<int> usedCustomerRequirements(const Workbench& bench) {
  const Sheet& s = bench.sheet;
  std::vector<int> used;
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = customerRow(i);
    // A customer requirement counts as used when any of its cells holds text: its name, its
    // importance, any relationship cell or any of the four ratings. The loops stop at the first
    // one found.
    bool any = !s.text(r, kTextColumn).empty() || !s.text(r, kImportanceColumn).empty();
    for (int j = 1; j <= kTechnicalCount && !any; ++j) any = !s.text(r, techColumn(j)).empty();
    for (int k = 1; k <= 4 && !any; ++k) any = !s.text(r, ratingColumn(k)).empty();
    if (any) used.push_back(i);
  }
  return used;
}

std::vector<int> usedTechnicalRequirements(const Workbench& bench) {
  const Sheet& s = bench.sheet;
  std::vector<int> used;
  for (int j = 1; j <= kTechnicalCount; ++j) {
    const int c = techColumn(j);
    // A column counts as used by its caption, its direction, any relationship cell, or any row
    // from the first rating row to the design-target row.
    bool any = !bench.labels[j + 1].caption().empty() || !s.text(kDirectionRow, c).empty();
    for (int i = 1; i <= kCustomerCount && !any; ++i) any = !s.text(customerRow(i), c).empty();
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow && !any; ++r) any = !s.text(r, c).empty();
    if (any) used.push_back(j);
  }
  return used;
}

namespace {

// Puts `rows` in the order of the one ranking rule and gives each its rank.
template <typename Row>
void rankRows(std::vector<Row>& rows, const std::vector<double>& weights) {
  // Each place picks its row by index and moves it out, so each index may appear only once. rows
  // is then replaced by the new order, with the ranks filled in.
  std::vector<Row> ranked;
  for (const RankedPlace& place : rankByWeight(weights)) {
    ranked.push_back(std::move(rows[place.index]));
    ranked.back().rank = place.rank;
  }
  rows = std::move(ranked);
}

}  // namespace

std::vector<TechnicalRank> rankTechnical(const Workbench& bench) {
  const Sheet& s = bench.sheet;
  std::vector<TechnicalRank> rows;
  std::vector<double> weights;
  for (int j : usedTechnicalRequirements(bench)) {
    const int c = techColumn(j);
    // The rank starts at 0 and rankRows sets it. The own rating is the third rating row, the one
    // partyName calls the own company when it has no name.
    rows.push_back({0, j, bench.labels[j + 1].caption(), s.text(kDirectionRow, c), s.text(kTechAbsoluteRow, c),
                    s.text(kTechRelativeRow, c), s.text(kFirstTechRatingRow + 2, c), s.text(kDesignTargetRow, c)});
    // The cell holds the absolute weight in full (the relative one is rounded).
    weights.push_back(s.number(kTechAbsoluteRow, c));
  }
  rankRows(rows, weights);
  return rows;
}

std::vector<CustomerRank> rankCustomers(const Workbench& bench) {
  const Sheet& s = bench.sheet;
  const MatrixInputs inputs = readInputs(s);
  std::vector<CustomerRank> rows;
  std::vector<double> weights;
  for (int i : usedCustomerRequirements(bench)) {
    const int r = customerRow(i);
    rows.push_back({0, i, s.text(r, kTextColumn), s.text(r, kImportanceColumn), s.text(r, kRatioColumn),
                    s.text(r, kSalesPointColumn), s.text(r, kAbsoluteColumn), s.text(r, kRelativeColumn)});
    // Its cell shows three decimals: the rank goes by the weight before them.
    weights.push_back(customerWeight(inputs, i));
  }
  rankRows(rows, weights);
  return rows;
}

CorrelationLists correlationLists(const Workbench& bench) {
  CorrelationLists lists;
  for (int mark = 1; mark <= kMarkCount; ++mark) {
    const CorrelationState state = bench.roof.GetState(mark);
    if (state == CorrelationState::None) continue;
    const auto [i, j] = markPair(mark);
    // Each pair reads "A * B" from the two technical captions; any state other than None and
    // Positive goes to the negative list.
    const std::string pair = bench.labels[i + 1].caption() + " * " + bench.labels[j + 1].caption();
    (state == CorrelationState::Positive ? lists.positive : lists.negative).push_back(pair);
  }
  return lists;
}

namespace {

// Three decimals whatever the locale: Qt sets the C locale from the environment.
std::string threeDecimals(double value) {
  char buffer[32];
  // Example: 0.12345 gives "0.123", and 2 gives "2.000".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::optional<PairwiseReport> pairwiseReport(const Workbench& bench) {
  const std::vector<int> numbers = namedCustomerRequirements(bench);
  // There is no report without any judgement, or with fewer than two named customer requirements.
  if (bench.pairwise.empty() || numbers.size() < 2) return std::nullopt;
  PairwiseReport report;
  report.numbers = numbers;
  for (int i : numbers) {
    report.names.push_back(bench.sheet.text(customerRow(i), kTextColumn));
    std::vector<std::string>& row = report.cells.emplace_back();
    for (int j : numbers) {
      // The diagonal shows the text of a default Judgement; a pair never judged stays empty.
      const std::optional<Judgement> judgement = i == j ? Judgement{} : bench.pairwise.get(i, j);
      row.push_back(judgement ? judgementText(*judgement) : std::string());
    }
  }

  const PairwiseResult result = solvePairwise(numbers, bench.pairwise);
  // Without a solution, the report has the table and a summary naming the unconnected requirements
  // as "number name", but no weights or importances.
  if (result.status != PairwiseStatus::Solved) {
    std::string names;
    for (int i : result.unconnected) {
      if (!names.empty()) names += bench.tr(TextId::PairwiseListSeparator);
      names += std::to_string(i) + " " + bench.sheet.text(customerRow(i), kTextColumn);
    }
    report.summary = fillIn(bench.tr(TextId::PairwiseUnconnected), {names});
    return report;
  }
  // weights, importances and sheetImportances run parallel to numbers, one entry for each.
  for (std::size_t a = 0; a < numbers.size(); ++a) {
    report.weights.push_back(threeDecimals(result.weights[a]));
    report.importances.push_back(result.importanceTexts[a]);
    report.sheetImportances.push_back(bench.sheet.text(customerRow(numbers[a]), kImportanceColumn));
  }
  report.summary =
      fillIn(bench.tr(result.consistent ? TextId::ReportPairwiseConsistent : TextId::ReportPairwiseInconsistent),
             {threeDecimals(result.consistencyRatio)});
  // Example: 6 pairs with 2 missing put "4" and "6" into the count, which is joined after the
  // consistency text.
  if (result.missingPairs > 0) {
    const std::string compared =
        fillIn(bench.tr(TextId::PairwiseCompared),
               {std::to_string(result.pairCount - result.missingPairs), std::to_string(result.pairCount)});
    report.summary = fillIn(bench.tr(TextId::ReportPairwiseAndCount), {report.summary, compared});
  }
  return report;
}

std::string partyName(const Workbench& bench, int k) {
  // k runs from 1 to 4. The fourth party is the customer target label, and the first three are the
  // names in kTextColumn of the rating rows, or generic names when those are blank.
  if (k == 4) return bench.labels[kCustomerTargetLabel].caption();
  const std::string& name = bench.sheet.text(kFirstTechRatingRow + k - 1, kTextColumn);
  if (!name.empty()) return name;
  constexpr TextId generic[] = {TextId::ReportCompetitorA, TextId::ReportCompetitorB, TextId::ReportOwnCompany};
  return bench.tr(generic[k - 1]);
}

ReportHeader reportHeader(const Workbench& bench) {
  ReportHeader h;
  h.title = bench.tr(TextId::ReportTitle);
  const std::string& path = bench.currentPath;
  // find_last_of gives npos for a path without a slash, and npos + 1 is 0, so the whole path then
  // serves as the name.
  const std::string name = path.empty() ? bench.tr(TextId::UntitledName) : path.substr(path.find_last_of('/') + 1);
  h.file = bench.tr(TextId::ReportFile) + name;
  const std::tm t = bench.clock().localTime();
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  h.date = bench.tr(TextId::ReportDate) + date;
  h.version = bench.tr(TextId::ReportVersion) + std::string(kProgramVersion);
  return h;
}

}  // namespace vlq
