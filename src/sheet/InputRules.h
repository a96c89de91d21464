#pragma once
// What each input region accepts, checked over the whole sheet in a fixed order.

#include <optional>
#include <string>

#include "app/Texts.h"
#include "sheet/Sheet.h"

namespace vlq {

enum class Rule { Relationship, Importance, SalesPoint, Rating, Direction };

struct RuleFailure {
  CellPos cell;
  Rule rule;
  bool operator==(const RuleFailure&) const = default;
};

// Visits the input regions in their fixed order, colours each relationship
// cell by its value on the way, and stops at the first cell that breaks its
// rule. Nothing when every region passes.
std::optional<RuleFailure> checkInputRegions(Sheet& sheet);

// The message that explains `rule`.
TextId ruleMessage(Rule rule);

// What a rejected cell holds when its previous text is not known: the region's default.
std::string regionDefault(int row, int column);

// The input hint for the cell that a click made current, if its region has one.
std::optional<TextId> hintForCell(int row, int column);

}  // namespace vlq
