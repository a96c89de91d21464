/*
 * Tests for the next-phase plan. scaledImportance turns a weight into a string on a scale to 10,
 * relative to the highest weight. planNextPhase ranks named technical columns into carried rows
 * and a left-out list, or gives a refusal. planNextPhaseOf builds the same plan from a laid-out
 * Sheet and a name array, checking its input cells first. Each test runs a table of cases under
 * SCOPED_TRACE, so a failure names its case.
 */
#include <gtest/gtest.h>

#include "document/NextPhase.h"
#include "sheet/SheetLayout.h"

namespace vlq {
namespace {

using namespace region;

TEST(NextPhase, ImportanceIsTheWeightScaledToTenWithOneDecimalAndAFloor) {
  struct Case {
    double weight, highest;
    const char* importance;
  };
  // Importance is weight divided by highest, times 10. For example 0.125 / 0.2 gives 6.25, shown
  // as "6.3". 0.0005 / 0.2 gives 0.025, which would round to "0", so the floor raises it to "0.1".
  const Case cases[] = {
      {0.2, 0.2, "10"},                                                // the heaviest
      {0.1, 0.2, "5"},                                                 // whole numbers without a point
      {0.125, 0.2, "6.3"},                                             // half away from zero
      {0.124, 0.2, "6.2"},  {0.333, 0.5, "6.7"}, {0.005, 0.2, "0.3"},  // 0.25 rounds up
      {0.004, 0.2, "0.2"},  {0.001, 0.2, "0.1"},                       // 0.05 would be 0.1 anyway
      {0.0005, 0.2, "0.1"},                                            // 0.025: the floor
      {0, 0.2, "0.1"},  // a named requirement without weight stays inside (0, 10]
      {0.001, 0.001, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weight) + " of " + std::to_string(c.highest));
    EXPECT_EQ(scaledImportance(c.weight, c.highest), c.importance);
  }
}

// Columns named "T1", "T2", ... with the given weights (relative and in full alike).
std::vector<TechnicalColumn> columnsWeighing(const std::vector<double>& weights) {
  std::vector<TechnicalColumn> columns;
  for (std::size_t j = 0; j < weights.size(); ++j)
    columns.push_back({"T" + std::to_string(j + 1), weights[j], "", "", weights[j]});
  return columns;
}

std::vector<std::string> textsOf(const NextPhasePlan& plan) {
  std::vector<std::string> texts;
  for (const CarriedRequirement& row : plan.carried) texts.push_back(row.text);
  return texts;
}

TEST(NextPhase, CarriesTheNamedRequirementsHeaviestFirstAtMostFifteen) {
  struct Case {
    const char* name;
    std::vector<TechnicalColumn> columns;
    std::vector<std::string> carried;
    std::vector<std::string> importances;
    std::vector<std::string> leftOut;
  };
  std::vector<TechnicalColumn> unnamed = columnsWeighing({0.1, 0.5, 0.2, 0.2});
  unnamed[1].name = "";     // the heaviest, but nothing to call it
  unnamed[3].name = "   ";  // blanks are no name either
  // 13.2 and 13.5 both show the relative weight 0.012: the weight in full orders them.
  std::vector<TechnicalColumn> close = columnsWeighing({0.012, 0.012, 0.5});
  // Only the full weight changes. The relative 0.012 against 0.5 gives 0.24, so T1 and T2 both
  // show "0.2" while 13.5 still puts T2 first.
  close[0].weight = 13.2;
  close[1].weight = 13.5;
  close[2].weight = 560;
  // In the unnamed case the heaviest named column, T3 at 0.2, sets the scale, so T1 at 0.1 shows
  // "5". In the twenty-column case T6 at 0.06 against 0.2 shows "3".
  const Case cases[] = {
      {"order by weight", columnsWeighing({0.1, 0.3, 0.2}), {"T2", "T3", "T1"}, {"10", "6.7", "3.3"}, {}},
      {"ties keep their column order", columnsWeighing({0.25, 0.5, 0.25}), {"T2", "T1", "T3"}, {"10", "5", "5"}, {}},
      {"unnamed columns are not carried and do not scale", unnamed, {"T3", "T1"}, {"10", "5"}, {}},
      {"equal when rounded, apart in full", close, {"T3", "T2", "T1"}, {"10", "0.2", "0.2"}, {}},
      {"twenty: the five lightest stay behind",
       columnsWeighing({0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1,
                        0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.2}),
       {"T20", "T19", "T18", "T17", "T16", "T15", "T14", "T13", "T12", "T11", "T10", "T9", "T8", "T7", "T6"},
       {"10", "9.5", "9", "8.5", "8", "7.5", "7", "6.5", "6", "5.5", "5", "4.5", "4", "3.5", "3"},
       {"T5", "T4", "T3", "T2", "T1"}},
      {"a tie across the fifteenth row: column order decides",
       columnsWeighing({0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05,
                        0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05}),
       {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10", "T11", "T12", "T13", "T14", "T15"},
       std::vector<std::string>(15, "10"),
       {"T16", "T17", "T18", "T19", "T20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NextPhasePlan plan = planNextPhase(c.columns);
    // A fatal assertion here ends the whole test, not just this case, because the checks below
    // assume carried rows.
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(textsOf(plan), c.carried);
    std::vector<std::string> importances;
    for (const CarriedRequirement& row : plan.carried) importances.push_back(row.importance);
    EXPECT_EQ(importances, c.importances);
    EXPECT_EQ(plan.leftOut, c.leftOut);
  }
}

TEST(NextPhase, RefusesWithoutWeightsOrWithoutNames) {
  struct Case {
    const char* name;
    std::vector<TechnicalColumn> columns;
    NextPhaseRefusal refusal;
  };
  std::vector<TechnicalColumn> noNames = columnsWeighing({0.5, 0.5});
  for (TechnicalColumn& column : noNames) column.name = "";
  // The only weight sits on the unnamed column, so the named T1 weighs nothing. The expected
  // refusal is NoWeights rather than NoNames.
  std::vector<TechnicalColumn> weightOnlyUnnamed = columnsWeighing({0.0, 1.0});
  weightOnlyUnnamed[1].name = "";
  const Case cases[] = {
      {"nothing computed", columnsWeighing({0, 0, 0}), NextPhaseRefusal::NoWeights},
      {"below the zero tolerance", columnsWeighing({0.00000001}), NextPhaseRefusal::NoWeights},
      {"weights, no names", noNames, NextPhaseRefusal::NoNames},
      {"the named ones weigh nothing", weightOnlyUnnamed, NextPhaseRefusal::NoWeights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NextPhasePlan plan = planNextPhase(c.columns);
    EXPECT_EQ(plan.refusal, c.refusal);
    EXPECT_TRUE(plan.carried.empty());
  }
}

// A laid-out sheet with one customer requirement of importance 2 related to
// technical requirements 1 (3) and 2 (9).
Sheet twoRequirementSheet() {
  Sheet sheet;
  // Laying out the sheet first gives it the rows and columns that the setText calls below address.
  LayoutSheet(sheet);
  sheet.setText(7, kImportanceColumn, "2");
  sheet.setText(7, techColumn(1), "3");
  sheet.setText(7, techColumn(2), "9");
  return sheet;
}

TEST(NextPhase, ASheetIsCheckedAndWeighedAsItsInputsStand) {
  std::array<std::string, kTechnicalCount + 1> names;
  names[1] = "Stiffness";
  names[2] = "Mass";
  Sheet sheet = twoRequirementSheet();
  // Own ratings and targets go with their requirement, where they are set.
  sheet.setText(26, techColumn(1), "2");
  sheet.setText(27, techColumn(1), "4");
  sheet.setText(27, techColumn(2), "5");
  // The weights shown are stale (no recalculation ran); the plan does not read them.
  sheet.setText(23, techColumn(1), "0.9");

  // The weights are derived from the inputs: importance 2 times 3 gives 6 and 2 times 9 gives 18.
  // Mass therefore scales to "10" and Stiffness to 6 / 18 * 10, shown as "3.3". The stale 0.9 in
  // row 23 plays no part.
  const NextPhasePlan plan = planNextPhaseOf(sheet, names);
  ASSERT_FALSE(plan.refusal);
  // The values set in row 26 and row 27 appear as the third and fourth fields of each carried row.
  // Mass had nothing set in row 26, so its third field is "".
  EXPECT_EQ(plan.carried, (std::vector<CarriedRequirement>{{"Mass", "10", "", "5"}, {"Stiffness", "3.3", "2", "4"}}));
  EXPECT_EQ(sheet.text(23, techColumn(1)), "0.9") << "the sheet itself is left alone";

  // An input that breaks its rule stops the plan at that cell.
  sheet.setText(26, techColumn(2), "7");
  const NextPhasePlan refused = planNextPhaseOf(sheet, names);
  EXPECT_EQ(refused.refusal, NextPhaseRefusal::InvalidInput);
  // The failure names the offending cell as {row, column} along with the rule it broke, and no
  // rows are carried.
  EXPECT_EQ(refused.invalid, (RuleFailure{{26, techColumn(2)}, Rule::Rating}));
  EXPECT_TRUE(refused.carried.empty());
}

}  // namespace
}  // namespace vlq
