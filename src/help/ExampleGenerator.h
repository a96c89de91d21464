#pragma once
// The random example project of Help > Example (random): every input of a
// House of Quality drawn as plausible values, as the texts the sheet stores.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/Texts.h"
#include "roof/Roof.h"

namespace vlq {

// A whole number drawn uniformly from low to high, both included.
using RandomDraw = std::function<int(int low, int high)>;
// A draw from a generator started at `seed`: the same seed, the same example.
RandomDraw seededDraw(std::uint32_t seed);

struct ExampleCustomer {
  std::string text;
  std::string importance;              // one digit after the point, 0.1 .. 9.9
  std::array<std::string, 4> ratings;  // competitor A, competitor B, own company, target
  std::string salesPoint;              // "1", "1.2" or "1.5"
};

struct ExampleTechnical {
  std::string name;
  std::string direction;               // "", "+" or "-"
  std::array<std::string, 3> ratings;  // competitor A, competitor B, own company
  std::string designTarget;
  std::array<std::string, 15> relationships;  // by customer requirement; "", "1", "3" or "9"
};

struct ExampleProject {
  std::array<ExampleCustomer, 15> customers;
  std::array<ExampleTechnical, 20> technical;
  std::array<std::string, 3> ratingSetNames;                    // competitor A, competitor B, own company
  std::array<CorrelationState, kMarkCount + 1> correlations{};  // by mark 1..190
};

// Draws an example with names in `language`, in the order the draws were
// always made: customer rows, technical columns, relationships, roof.
ExampleProject generateExample(Language language, const RandomDraw& draw);

// The design target of a technical requirement: one step or more better than
// the own rating in the requirement's direction where there is room, the own
// rating itself without a direction.
int designTarget(const std::string& direction, int own, const RandomDraw& draw);

}  // namespace vlq
