/*
 * Builds the random example project from one draw function, so every choice goes through it and a
 * seeded draw repeats the whole project. generateExample fills the customer rows, then the
 * technical names and rating-set names, then each column's direction, ratings and design target,
 * then the relationships, then the roof marks. Translated names cost no draws, but changing the
 * order or the number of draws changes the example a given seed yields.
 */
#include "help/ExampleGenerator.h"

#include <memory>
#include <random>

namespace vlq {

// The engine sits behind a shared_ptr, so copies of the returned function share one sequence
// instead of each restarting at the seed.
RandomDraw seededDraw(std::uint32_t seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

int designTarget(const std::string& direction, int own, const RandomDraw& draw) {
  // With "+" and own 2, draw(1, 3) adds 1 to 3, giving 3 to 5; own 4 or 5 gives 5 without spending
  // a draw.
  if (direction == "+") return own >= 4 ? 5 : own + draw(1, 5 - own);
  // With "-" and own 4, draw(1, 3) gives 3 down to 1; own 1 or 2 gives 1 without spending a draw.
  if (direction == "-") return own <= 2 ? 1 : own - draw(1, own - 1);
  return own;
}

ExampleProject generateExample(Language language, const RandomDraw& draw) {
  const auto text = [language](TextId id) { return std::string(translate(id, language)); };
  const auto rating = [&draw] { return std::to_string(draw(1, 5)); };
  ExampleProject project;

  for (int i = 1; i <= 15; ++i) {
    ExampleCustomer& row = project.customers[i - 1];
    row.text = text(TextId::ExampleCustomer) + std::to_string(i);
    const int whole = draw(0, 9);
    // The tenth starts at 1, so importance runs 0.1 to 9.9 and never ends in ".0": whole 3 and
    // tenth 7 give "3.7".
    const int tenth = draw(1, 9);
    row.importance = std::to_string(whole) + "." + std::to_string(tenth);
    for (std::string& r : row.ratings) r = rating();
    static constexpr const char* kSalesPoints[] = {"1", "1.2", "1.5"};
    row.salesPoint = kSalesPoints[draw(1, 3) - 1];
  }

  for (int j = 1; j <= 20; ++j) project.technical[j - 1].name = text(TextId::ExampleTechnical) + std::to_string(j);
  project.ratingSetNames = {text(TextId::ExampleCompetitorA), text(TextId::ExampleCompetitorB),
                            text(TextId::ExampleYourCompany)};

  for (ExampleTechnical& column : project.technical) {
    static constexpr const char* kDirections[] = {"", "+", "-", ""};
    // Two of the four slots are empty, so about half the columns get no direction.
    column.direction = kDirections[draw(1, 4) - 1];
    for (std::string& r : column.ratings) r = rating();
    // ratings[2] is the own company's rating, a digit from 1 to 5, so std::stoi always has a
    // number to read.
    column.designTarget = std::to_string(designTarget(column.direction, std::stoi(column.ratings[2]), draw));
  }

  for (ExampleTechnical& column : project.technical) {
    int written = 0;
    for (std::string& cell : column.relationships) {
      // Each cell becomes "1", "3" or "9" with chance 1/20 each and otherwise stays empty.
      const int r = draw(1, 20);
      if (r == 1 || r == 3 || r == 9) {
        cell = std::to_string(r);
        ++written;
      }
    }
    // Every technical requirement serves at least one customer requirement;
    // the extra value may land on the one already there.
    if (written == 1) column.relationships[draw(1, 15) - 1] = "9";
    if (written == 0) column.relationships[draw(1, 15) - 1] = "3";
  }

  // Marks run from 1 to kMarkCount; slot 0 is never written. Each mark is positive or negative
  // with chance 1/30 each.
  for (int m = 1; m <= kMarkCount; ++m) {
    const int t = draw(1, 30);
    project.correlations[m] = t == 1   ? CorrelationState::Positive
                              : t == 2 ? CorrelationState::Negative
                                       : CorrelationState::None;
  }
  return project;
}

}  // namespace vlq
