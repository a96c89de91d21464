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

// Visits the input regions in their fixed order and stops at the first cell
// that breaks its rule; nothing when every region passes. Every relationship
// cell is coloured by its value on the way, a refused one as plain text.
std::optional<RuleFailure> checkInputRegions(Sheet& sheet);

// Colours a relationship cell by the text it holds now (after a refused value
// was put back); any other cell keeps its look.
void colourRelationshipCell(Sheet& sheet, CellPos cell);

// The same check on a copy, so that the sheet and its screen stay as they are.
std::optional<RuleFailure> findBrokenRule(const Sheet& sheet);

// The rule a value typed into `cell` must pass, when its region has one.
std::optional<Rule> ruleOfCell(CellPos cell);
// Whether `text` passes `rule`, as checkInputRegions judges it.
bool passesRule(Rule rule, const std::string& text);

// The message that explains `rule`.
TextId ruleMessage(Rule rule);
// An input cell, or a computed weight or ratio, named by its column and row
// captions, as "Sales point, customer requirement 5".
std::string cellCaption(CellPos cell, Language language);
// The cell's caption and the message of the rule it breaks, on two lines.
std::string ruleFailureText(const RuleFailure& failure, Language language);

// What a rejected cell holds when its previous text is not known: the region's default.
std::string regionDefault(int row, int column);

// The input hint for the cell that a click made current, if its region has one.
std::optional<TextId> hintForCell(int row, int column);

}  // namespace vlq
