/*
 * Checks the example generator in three ways: many seeds in both languages must fill every region
 * with values of its range and form, a scripted draw that records the ranges it is asked for pins
 * down how `designTarget` picks a target, and averages over 1,000 seeds must match the expected
 * shape of a project. A last test checks that a seed fully decides the example.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "help/ExampleGenerator.h"

namespace vlq {
namespace {

// Called only on strings that already matched `[1-5]`; `std::stoi` would throw on anything else.
int number(const std::string& text) { return std::stoi(text); }

// Each input region, for many seeds and both languages, holds what the sheet accepts there.
TEST(ExampleGenerator, EveryRegionHoldsValuesOfItsRangeAndForm) {
  // The last digit must be 1 to 9, so "1.0" and "10" both fail.
  const std::regex importance(R"([0-9]\.[1-9])");  // 0.1 .. 9.9, never a whole number
  const std::regex rating("[1-5]");
  const std::set<std::string> salesPoints{"1", "1.2", "1.5"};
  // An empty direction means the column has none; it then keeps its own rating as the target.
  const std::set<std::string> directions{"", "+", "-"};
  const std::set<std::string> relationships{"", "1", "3", "9"};
  struct Names {
    Language language;
    std::string customer, technical;
    std::array<std::string, 3> ratingSets;
  };
  const Names languages[] = {
      {Language::English, "Customer requirement ", "T. requirement ", {"Competitor A", "Competitor B", "Your company"}},
      {Language::Chinese, "客户需求 ", "技术需求 ", {"竞争对手 A", "竞争对手 B", "贵公司"}},
  };
  for (const Names& names : languages) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (names.language == Language::English ? " en" : " cn"));
      const ExampleProject p = generateExample(names.language, seededDraw(seed));
      for (int i = 1; i <= 15; ++i) {
        const ExampleCustomer& row = p.customers[i - 1];
        EXPECT_EQ(row.text, names.customer + std::to_string(i));
        EXPECT_TRUE(std::regex_match(row.importance, importance)) << row.importance;
        for (const std::string& r : row.ratings) EXPECT_TRUE(std::regex_match(r, rating)) << r;
        EXPECT_TRUE(salesPoints.count(row.salesPoint)) << row.salesPoint;
      }
      EXPECT_EQ(p.ratingSetNames, names.ratingSets);
      for (int j = 1; j <= 20; ++j) {
        const ExampleTechnical& column = p.technical[j - 1];
        EXPECT_EQ(column.name, names.technical + std::to_string(j));
        EXPECT_TRUE(directions.count(column.direction)) << column.direction;
        for (const std::string& r : column.ratings) EXPECT_TRUE(std::regex_match(r, rating)) << r;
        ASSERT_TRUE(std::regex_match(column.designTarget, rating)) << column.designTarget;
        // The third rating set is the one named "Your company"; the design target is measured
        // against it.
        const int own = number(column.ratings[2]);
        const int target = number(column.designTarget);
        if (column.direction == "+") {
          // Comparing with `std::max` only asks that the target be above `own`: with own 2, a
          // target of 4 passes as max(4, 3) = 4, while a target of 2 fails as max(2, 3) = 3.
          EXPECT_EQ(target, own >= 4 ? 5 : std::max(target, own + 1));
        } else if (column.direction == "-") {
          EXPECT_EQ(target, own <= 2 ? 1 : std::min(target, own - 1));
        } else {
          EXPECT_EQ(target, own);
        }
        int related = 0;
        for (const std::string& r : column.relationships) {
          EXPECT_TRUE(relationships.count(r)) << r;
          related += !r.empty();
        }
        // The generator must leave no technical column without at least one relationship.
        EXPECT_GE(related, 1) << "technical requirement " << j;
      }
    }
  }
}

// A draw that answers from a script and records the ranges it was asked for.
struct ScriptedDraw {
  std::vector<int> answers;
  std::vector<std::pair<int, int>> asked;
  RandomDraw draw() {
    return [this](int low, int high) {
      asked.emplace_back(low, high);
      // `at` throws once more draws are asked than scripted. The lambda captures `this`, so the
      // `ScriptedDraw` must outlive the draw it returns.
      return answers.at(asked.size() - 1);
    };
  }
};

TEST(ExampleGenerator, DesignTargetFollowsDirectionAndOwnRating) {
  struct Case {
    const char* direction;
    int own;
    std::vector<std::pair<int, int>> ranges;  // what is drawn
    int drawn;
    int target;
  };
  // The target is `own` plus or minus the drawn step, drawn from 1 to the room left. For "+" with
  // own 2 the range is 1..3, and drawing 3 gives 5. For "-" with own 4 the range is 1..3, and
  // drawing 2 gives 2. With own 4 and "+", or own 2 and "-", no draw is made.
  const Case cases[] = {
      {"+", 1, {{1, 4}}, 4, 5}, {"+", 1, {{1, 4}}, 1, 2}, {"+", 2, {{1, 3}}, 3, 5}, {"+", 3, {{1, 2}}, 1, 4},
      {"+", 4, {}, 0, 5},       {"+", 5, {}, 0, 5},       {"-", 5, {{1, 4}}, 4, 1}, {"-", 5, {{1, 4}}, 1, 4},
      {"-", 4, {{1, 3}}, 2, 2}, {"-", 3, {{1, 2}}, 2, 1}, {"-", 2, {}, 0, 1},       {"-", 1, {}, 0, 1},
      {"", 1, {}, 0, 1},        {"", 3, {}, 0, 3},        {"", 5, {}, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << c.direction << "' own " << c.own << " drawn " << c.drawn);
    ScriptedDraw script;
    script.answers = {c.drawn};
    EXPECT_EQ(designTarget(c.direction, c.own, script.draw()), c.target);
    // Comparing the whole vector checks both how many draws were made and their bounds; an empty
    // `ranges` proves that nothing was drawn.
    EXPECT_EQ(script.asked, c.ranges);
  }
}

// Over 1,000 seeds the example looks like a real project: about 2.25 drawn
// relationships per column plus the ones that fill a column with fewer than
// two, and about 6 positive and 6 negative correlations.
TEST(ExampleGenerator, ShapeOverManySeeds) {
  constexpr int kSeeds = 1000;
  double relationships = 0, positive = 0, negative = 0, undirected = 0, plainSalesPoints = 0;
  for (std::uint32_t seed = 1000; seed < 1000 + kSeeds; ++seed) {
    const ExampleProject p = generateExample(Language::English, seededDraw(seed));
    for (const ExampleTechnical& column : p.technical) {
      for (const std::string& r : column.relationships) relationships += !r.empty();
      undirected += column.direction.empty();
    }
    for (const ExampleCustomer& row : p.customers) plainSalesPoints += row.salesPoint == "1";
    // Correlation marks are counted from 1 up to `kMarkCount`.
    for (int m = 1; m <= kMarkCount; ++m) {
      positive += p.correlations[m] == CorrelationState::Positive;
      negative += p.correlations[m] == CorrelationState::Negative;
    }
  }
  // 15 draws of 3 chances in 20 give 2.25; an empty column gains one value,
  // a column of one gains a second unless it lands on the first (14 in 15).
  const double none = std::pow(0.85, 15), one = 15 * 0.15 * std::pow(0.85, 14);
  // Worked out: 0.85^15 ≈ 0.087 and 15·0.15·0.85^14·14/15 ≈ 0.216, so each column should average
  // about 2.55 relationships.
  EXPECT_NEAR(relationships / (kSeeds * 20), 2.25 + none + one * 14 / 15, 0.05);
  // 190/30 ≈ 6.33 marks of each sign per example.
  EXPECT_NEAR(positive / kSeeds, 190.0 / 30, 0.3);
  EXPECT_NEAR(negative / kSeeds, 190.0 / 30, 0.3);
  // About half the columns should have no direction.
  EXPECT_NEAR(undirected / (kSeeds * 20), 0.5, 0.02);
  // A third of the sales points should be "1", one of the three accepted values.
  EXPECT_NEAR(plainSalesPoints / (kSeeds * 15), 1.0 / 3, 0.02);
}

TEST(ExampleGenerator, TheSameSeedGivesTheSameExample) {
  const ExampleProject a = generateExample(Language::English, seededDraw(7));
  const ExampleProject b = generateExample(Language::English, seededDraw(7));
  const ExampleProject c = generateExample(Language::English, seededDraw(8));
  const auto importances = [](const ExampleProject& p) {
    std::vector<std::string> all;
    for (const ExampleCustomer& row : p.customers) all.push_back(row.importance);
    return all;
  };
  EXPECT_EQ(importances(a), importances(b));
  EXPECT_EQ(a.correlations, b.correlations);
  // The difference between seeds is checked only on the importances.
  EXPECT_NE(importances(a), importances(c));
}

}  // namespace
}  // namespace vlq
