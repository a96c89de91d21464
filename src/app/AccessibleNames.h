#pragma once
// What screen readers call the controls that show no text of their own, or
// whose text may be empty.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vlq {

class Workbench;

// `pattern` with "%1", "%2", ... replaced by the parts in turn.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string> parts);

// Technical requirement j (1..20) by its number, and by its name when it has one.
std::string requirementReference(const Workbench& bench, int j);

// Caption label k (1..31): its caption, or while that is empty, what the label
// stands for (a technical requirement by number, a competitor, the company).
std::string captionLabelName(const Workbench& bench, int label);

}  // namespace vlq
