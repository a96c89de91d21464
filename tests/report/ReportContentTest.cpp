/*
 * Tests the figures the report is built from. These are the technical and customer rankings, which
 * requirements count as used, the correlation lists, the header and party names, and the pairwise
 * comparison section. Most tests open the shared sample or fill an Editor by hand and then call
 * Recalculate before ranking. One test checks that four outputs give the same order and the same
 * ties for close weights: the report table, the CSV ranking, the robustness section and the
 * next-phase plan.
 */
#include <gtest/gtest.h>

#include "analysis/RankingRobustness.h"
#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "document/NextPhase.h"
#include "fakes/Editor.h"
#include "report/CsvExport.h"
#include "report/ReportContent.h"
#include "roof/Roof.h"

namespace vlq {
namespace {

using namespace region;
using test::Editor;

// The sample project: five technical and four customer requirements whose
// weights rank them in another order than the sheet's.
struct Sample : Editor {
  Sample() {
    // tm_year counts from 1900 and tm_mon from zero, so the header test expects these fields
    // shifted by those offsets.
    time.local.tm_year = 126;
    time.local.tm_mon = 2;
    time.local.tm_mday = 7;
    EXPECT_TRUE(openDocumentAt(bench, VLQ_FIXTURES "/report-sample.vlq"));
  }
};

// Requirements are ordered by weight, with the figures kept as the strings the sheet shows. A
// requirement with no direction gets an empty direction.
TEST(ReportContent, TechnicalRequirementsRankByRelativeWeightWithTheirFigures) {
  Sample s;
  const std::vector<TechnicalRank> ranks = rankTechnical(s.bench);
  ASSERT_EQ(ranks.size(), 5u);
  struct Expected {
    int rank, number;
    const char *name, *direction, *absolute, *relative, *own, *target;
  };
  const Expected expected[] = {
      {1, 1, "Water temperature, °C", "+", "81", "0.285", "3", "5"},
      {2, 2, "Brew time", "-", "78", "0.275", "3", "4"},
      {3, 5, "加热功率", "+", "72", "0.254", "3", "4"},
      {4, 4, "Boiler volume", "", "32", "0.113", "4", "5"},
      {5, 3, "Pump pressure", "+", "21", "0.074", "2", "3"},
  };
  for (std::size_t n = 0; n < ranks.size(); ++n) {
    SCOPED_TRACE(n);
    const TechnicalRank& r = ranks[n];
    const Expected& e = expected[n];
    EXPECT_EQ(r.rank, e.rank);
    EXPECT_EQ(r.number, e.number);
    EXPECT_EQ(r.name, e.name);
    EXPECT_EQ(r.direction, e.direction);
    EXPECT_EQ(r.absolute, e.absolute);
    EXPECT_EQ(r.relative, e.relative);
    EXPECT_EQ(r.ownRating, e.own);
    EXPECT_EQ(r.target, e.target);
  }
}

TEST(ReportContent, CustomerRequirementsRankByRelativeWeightWithTheirFigures) {
  Sample s;
  const std::vector<CustomerRank> ranks = rankCustomers(s.bench);
  ASSERT_EQ(ranks.size(), 4u);
  std::vector<std::string> names;
  for (const CustomerRank& r : ranks) names.push_back(r.name);
  // The order follows the relative weights 0.464, 0.309, 0.144 and 0.082, not the sheet's order of
  // rows.
  EXPECT_EQ(names, (std::vector<std::string>{"Hot coffee", "Quick, simple", "Tastes \"rich\"", "大容量"}));
  const CustomerRank& first = ranks[0];
  EXPECT_EQ(first.importance, "9");
  EXPECT_EQ(first.ratio, "1.667");
  EXPECT_EQ(first.salesPoint, "1.5");
  EXPECT_EQ(first.absolute, "22.505");
  EXPECT_EQ(first.relative, "0.464");
}

TEST(ReportContent, EqualWeightsShareARankAndKeepTheSheetOrder) {
  Editor e;
  const int r = customerRow(1);
  e.sheet.setText(r, kTextColumn, "Quiet");
  e.sheet.setText(r, kImportanceColumn, "5");
  // With importance 5, the absolute weights are 45, 15, 5 and 15. Requirements 2 and 4 share rank
  // 2, and the next rank is 4, not 3. Unused requirements are not listed.
  e.sheet.setText(r, techColumn(2), "3");  // 2 and 4 weigh the same, 3 less, 1 more
  e.sheet.setText(r, techColumn(4), "3");
  e.sheet.setText(r, techColumn(3), "1");
  e.sheet.setText(r, techColumn(1), "9");
  Recalculate(e.bench);
  std::vector<std::pair<int, int>> got;  // (rank, number)
  for (const TechnicalRank& t : rankTechnical(e.bench)) got.emplace_back(t.rank, t.number);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {2, 4}, {4, 3}}));
}

// The ranking compares absolute weights, so 274 ranks above 272 although both show 0.058.
TEST(ReportContent, WeightsThatRoundToTheSameRelativeWeightStillRankApart) {
  Editor e;
  // Absolute weights 274 and 272 that both show the relative weight 0.058.
  const int r = customerRow(1);
  e.sheet.setText(r, kTextColumn, "Quiet");
  e.sheet.setText(r, kImportanceColumn, "1");
  e.sheet.setText(r, techColumn(1), "9");
  Recalculate(e.bench);
  e.sheet.setText(kTechAbsoluteRow, techColumn(2), "272");  // as a recalculation leaves them
  e.sheet.setText(kTechRelativeRow, techColumn(2), "0.058");
  e.sheet.setText(kTechAbsoluteRow, techColumn(3), "274");
  e.sheet.setText(kTechRelativeRow, techColumn(3), "0.058");
  // Item 3 names technical requirement 2 and item 4 names requirement 3: an item's number is the
  // requirement's number plus one.
  e.bench.setItemName(3, "Lower");
  e.bench.setItemName(4, "Higher");
  std::vector<std::pair<int, std::string>> got;
  for (const TechnicalRank& t : rankTechnical(e.bench)) got.emplace_back(t.rank, t.name);
  // Requirement 1 keeps its recalculated absolute weight of 9 and has no name, so it ranks third
  // with an empty name.
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{1, "Higher"}, {2, "Lower"}, {3, ""}}));
}

// Every output that ranks the technical requirements of close-weights.vlq:
// "Grip force" (13.5) and "Seal life" (13.2, the earlier column) both show the
// relative weight 0.012; "Tie A" and "Tie B" weigh exactly the same.
TEST(ReportContent, EveryOutputRanksCloseWeightsAndTiesAlike) {
  Editor e;
  ASSERT_TRUE(openDocumentAt(e.bench, VLQ_FIXTURES "/close-weights.vlq"));
  using Ranked = std::vector<std::pair<std::string, std::string>>;  // (rank, name)
  const Ranked expected{{"1", "Motor power"}, {"2", "Housing mass"}, {"3", "Cable length"}, {"4", "Grip force"},
                        {"5", "Seal life"},   {"6", "Tie A"},        {"6", "Tie B"}};

  Ranked report;
  for (const TechnicalRank& t : rankTechnical(e.bench)) report.emplace_back(std::to_string(t.rank), t.name);
  EXPECT_EQ(report, expected) << "report table";

  const std::string csv = csvDocument(e.bench);
  Ranked table;
  // The empty line, two CRLFs in a row, separates the matrix from the ranking.
  std::size_t at = csv.find("\r\n\r\n");
  ASSERT_NE(at, std::string::npos);
  at = csv.find("\r\n", at + 4) + 2;  // past the ranking's heading row
  for (std::size_t end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = csv.substr(at, end - at);
    // Fields are split on every comma, so this parsing only works while none of these names holds
    // a comma. The first field is the rank and the third is the name.
    const std::size_t first = line.find(','), second = line.find(',', first + 1), third = line.find(',', second + 1);
    table.emplace_back(line.substr(0, first), line.substr(second + 1, third - second - 1));
  }
  EXPECT_EQ(table, expected) << "CSV";

  for (Language language : {Language::English, Language::Chinese}) {
    Ranked section;
    // Each robustness row starts with the rank and then the name, in both languages.
    for (const auto& row : robustnessSection(analyseDocument(e.bench), language).rows)
      section.emplace_back(row[0], row[1]);
    EXPECT_EQ(section, expected) << "robustness section";
  }

  // Index 0 is unused, so names[j] holds technical requirement j, read from label j + 1.
  std::array<std::string, kTechnicalCount + 1> names;
  for (int j = 1; j <= kTechnicalCount; ++j) names[j] = e.bench.labels[j + 1].caption();
  std::vector<std::string> carried;
  // The next phase carries requirements in ranked order without their ranks, so only the names are
  // compared.
  for (const CarriedRequirement& c : planNextPhaseOf(e.sheet, names).carried) carried.push_back(c.text);
  EXPECT_EQ(carried, (std::vector<std::string>{"Motor power", "Housing mass", "Cable length", "Grip force", "Seal life",
                                               "Tie A", "Tie B"}))
      << "next phase";
}

TEST(ReportContent, CustomerWeightsRankBeforeTheirThreeDecimals) {
  Editor e;
  // Both show the absolute weight 1 and the relative weight 0.5.
  const char* importance[] = {"1.0001", "1.0004"};
  for (int i = 1; i <= 2; ++i) {
    const int r = customerRow(i);
    e.sheet.setText(r, kTextColumn, i == 1 ? "Lighter" : "Heavier");
    e.sheet.setText(r, kImportanceColumn, importance[i - 1]);
    e.sheet.setText(r, kSalesPointColumn, "1");
    e.sheet.setText(r, ratingColumn(3), "3");
    e.sheet.setText(r, ratingColumn(4), "3");
  }
  Recalculate(e.bench);
  ASSERT_EQ(e.sheet.text(customerRow(1), kAbsoluteColumn), e.sheet.text(customerRow(2), kAbsoluteColumn));
  std::vector<std::pair<int, std::string>> got;
  for (const CustomerRank& c : rankCustomers(e.bench)) got.emplace_back(c.rank, c.name);
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{1, "Heavier"}, {2, "Lighter"}}));
}

TEST(ReportContent, ARequirementCountsWhenAnythingWasTypedForIt) {
  Editor e;
  // A fresh editor has no used requirements.
  EXPECT_TRUE(usedTechnicalRequirements(e.bench).empty());
  EXPECT_TRUE(usedCustomerRequirements(e.bench).empty());
  e.sheet.setText(kDirectionRow, techColumn(3), "+");     // a direction alone
  e.sheet.setText(kDesignTargetRow, techColumn(7), "4");  // a design target alone
  e.bench.setItemName(20, "Noise");                       // a name alone: requirement 19
  e.sheet.setText(customerRow(2), ratingColumn(2), "3");  // a rating alone
  e.sheet.setText(customerRow(9), techColumn(1), "1");    // a relationship alone
  // Technical requirement 1 counts through its relationship cell in customer row 9. Any one of
  // direction, design target, name or relationship is enough, and the numbers come back in
  // ascending order.
  EXPECT_EQ(usedTechnicalRequirements(e.bench), (std::vector<int>{1, 3, 7, 19}));
  // A customer requirement counts through a rating or a relationship alone, without any name.
  EXPECT_EQ(usedCustomerRequirements(e.bench), (std::vector<int>{2, 9}));
}

TEST(ReportContent, CorrelationsListTheirPairsByName) {
  Sample s;
  const CorrelationLists lists = correlationLists(s.bench);
  // Each pair is written as the two names joined by " * ".
  EXPECT_EQ(lists.positive,
            (std::vector<std::string>{"Water temperature, °C * Brew time", "Water temperature, °C * 加热功率"}));
  EXPECT_EQ(lists.negative, (std::vector<std::string>{"Brew time * Pump pressure"}));
}

TEST(ReportContent, HeaderNamesTheFileTheDayAndTheVersionInEitherLanguage) {
  Sample s;
  // The header is rebuilt after the language changes and the current path is cleared. It then uses
  // the translated untitled name.
  ReportHeader h = reportHeader(s.bench);
  EXPECT_EQ(h.title, "House of Quality report");
  EXPECT_EQ(h.file, "Project file: report-sample.vlq");
  EXPECT_EQ(h.date, "Date: 2026-03-07");
  EXPECT_EQ(h.version, "Program version: v3.3");
  s.bench.setLanguage(Language::Chinese);
  s.bench.currentPath.clear();
  h = reportHeader(s.bench);
  EXPECT_EQ(h.title, "质量屋报告");
  EXPECT_EQ(h.file, "项目文件：未命名.vlq");
}

TEST(ReportContent, PartiesWithoutANameGetAGenericOne) {
  Editor e;
  // Parties 1 and 2 are competitors, 3 is the own company and 4 is the customer targets.
  EXPECT_EQ(partyName(e.bench, 1), "Competitor A");
  EXPECT_EQ(partyName(e.bench, 3), "Own company");
  EXPECT_EQ(partyName(e.bench, 4), "Customer targets");
  // A name typed in the text column of a party's technical rating row replaces the generic name.
  // Party 2 reads the second such row.
  e.sheet.setText(kFirstTechRatingRow + 1, kTextColumn, "Beta");
  EXPECT_EQ(partyName(e.bench, 2), "Beta");
}

// Requirements 1, 2, 3 and 5 are named; 4 has judgements left but no name,
// so it takes no part.
struct PairwiseCase {
  const char* name;
  Language language;
  // Each judgement says how much requirement i is preferred over requirement j, written as a whole
  // number or a fraction.
  std::vector<std::pair<RequirementPair, const char*>> judgements;  // (i, j) and i against j
  // A square matrix over the named requirements 1, 2, 3 and 5, with each judgement mirrored by its
  // reciprocal. For example, 3 at (1, 2) gives 1/3 at (2, 1). A pair never compared stays empty.
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> weights;
  std::vector<std::string> importances;
  // The consistency ratio, the count of compared pairs when some are missing, or the requirements
  // still to be linked.
  std::string summary;
};

TEST(ReportContent, PairwiseSectionShowsTheJudgementsAndWhatTheyGive) {
  // In the complete case, the judgement 1 against 4 is ignored because requirement 4 has no name.
  // In the "not linked" cases, the named requirements fall into groups that no judgement joins, so
  // no weights or importances are given.
  const PairwiseCase cases[] = {
      {"complete",
       Language::English,
       {{{1, 2}, "3"}, {{1, 3}, "5"}, {{2, 3}, "3"}, {{1, 5}, "7"}, {{2, 5}, "5"}, {{3, 5}, "3"}, {{1, 4}, "9"}},
       {{"1", "3", "5", "7"}, {"1/3", "1", "3", "5"}, {"1/5", "1/3", "1", "3"}, {"1/7", "1/5", "1/3", "1"}},
       {"0.565", "0.262", "0.118", "0.055"},
       {"10", "4.6", "2.1", "1"},
       "Consistency ratio CR = 0.043 (consistent)"},
      {"incomplete and inconsistent",
       Language::Chinese,
       {{{1, 2}, "3"}, {{2, 3}, "3"}, {{1, 3}, "1/2"}, {{3, 5}, "2"}},
       {{"1", "3", "1/2", ""}, {"1/3", "1", "3", ""}, {"2", "1/3", "1", "2"}, {"", "", "1/2", "1"}},
       {"0.369", "0.309", "0.253", "0.068"},
       {"10", "8.4", "6.9", "1.8"},
       "一致性比率 CR = 0.317（不一致），已比较 4/6 对"},
      {"not linked",
       Language::English,
       {{{1, 2}, "1/3"}, {{4, 5}, "3"}},
       {{"1", "1/3", "", ""}, {"3", "1", "", ""}, {"", "", "1", ""}, {"", "", "", "1"}},
       {},
       {},
       "Still to be compared with the others: 3 Cheap, 5 Quiet"},
      {"not linked, in Chinese",
       Language::Chinese,
       {{{1, 2}, "1/3"}, {{3, 5}, "2"}},
       {{"1", "1/3", "", ""}, {"3", "1", "", ""}, {"", "", "1", "2"}, {"", "", "1/2", "1"}},
       {},
       {},
       "尚需与其他需求比较：3 Cheap、5 Quiet"},
  };
  for (const PairwiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e(c.language);
    // Requirement 4 stays unnamed although judgements are set for it.
    const char* names[] = {"Hot", "Quick", "Cheap", "", "Quiet"};
    for (int i = 1; i <= 5; ++i) e.sheet.setText(customerRow(i), kTextColumn, names[i - 1]);
    // Importance 7 is typed only for requirement 2, so the sheet column reads "", 7, "", "".
    e.sheet.setText(customerRow(2), kImportanceColumn, "7");
    for (const auto& [pair, text] : c.judgements)
      ASSERT_TRUE(e.bench.pairwise.set(pair.first, pair.second, *parseJudgement(text)));
    const std::optional<PairwiseReport> report = pairwiseReport(e.bench);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->numbers, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(report->names, (std::vector<std::string>{"Hot", "Quick", "Cheap", "Quiet"}));
    EXPECT_EQ(report->cells, c.cells);
    EXPECT_EQ(report->weights, c.weights);
    EXPECT_EQ(report->importances, c.importances);
    // What the sheet holds, beside what the comparison would give.
    const std::vector<std::string> sheet{"", "7", "", ""};
    // The sheet's importances are listed only when the comparison gives weights to set beside
    // them.
    EXPECT_EQ(report->sheetImportances, c.weights.empty() ? std::vector<std::string>{} : sheet);
    EXPECT_EQ(report->summary, c.summary);
  }
}

TEST(ReportContent, NoPairwiseSectionWithoutJudgementsOrWithOneNamedRequirement) {
  Editor e;
  e.sheet.setText(customerRow(1), kTextColumn, "Hot");
  e.sheet.setText(customerRow(2), kTextColumn, "Quick");
  // Two named requirements without any judgement give no section.
  EXPECT_FALSE(pairwiseReport(e.bench));
  e.bench.pairwise.set(1, 2, Judgement::times(3));
  EXPECT_TRUE(pairwiseReport(e.bench));
  // A name of spaces alone leaves only one named requirement, so the section disappears again.
  e.sheet.setText(customerRow(2), kTextColumn, " ");  // a blank is no name
  EXPECT_FALSE(pairwiseReport(e.bench));
}

}  // namespace
}  // namespace vlq
