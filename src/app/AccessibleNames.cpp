/*
 * Builds the names that screen readers give to caption labels and technical requirements. When a
 * caption is empty, it falls back to a translated pattern filled with a number, a competitor
 * letter or the company hint.
 */
#include "app/AccessibleNames.h"

#include "app/Workbench.h"

namespace vlq {

std::string fillIn(std::string_view pattern, std::initializer_list<std::string> parts) {
  // One pass, so a part that itself holds "%2" (a name can) stays as it is.
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    // For a character that is not a digit, the subtraction wraps to a huge size_t, which the
    // checks reject. A %3 with only two parts is copied as written.
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (pattern[at] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
      text += parts.begin()[index];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

std::string requirementReference(const Workbench& bench, int j) {
  const std::string& name = bench.labels[j + 1].caption();
  // A requirement without a name is referred to by its number alone.
  if (name.empty()) return std::to_string(j);
  return fillIn(bench.tr(TextId::RequirementNamed), {std::to_string(j), name});
}

std::string captionLabelName(const Workbench& bench, int label) {
  const std::string& caption = bench.labels[label].caption();
  if (!caption.empty()) return caption;
  // Label j + 1 holds requirement j, so an empty label 5 falls back to technical requirement 4.
  if (isTechnicalLabel(label)) return fillIn(bench.tr(TextId::AccessibleTechnical), {std::to_string(label - 1)});
  if (label == kFirstRatingSetLabel || label == kFirstRatingSetLabel + 1)
    return fillIn(bench.tr(TextId::AccessibleCompetitor), {label == kFirstRatingSetLabel ? "A" : "B"});
  if (label == kOwnCompanyLabel) return bench.tr(TextId::HintYourCompany);
  return caption;
}

}  // namespace vlq
