#pragma once
// What one caption label over the sheet header shows.

#include <optional>
#include <string>
#include <utility>

#include "sheet/Colour.h"

namespace vlq {

class Workbench;

// The caption labels over the sheet header, numbered 1..31 from left to right.
inline constexpr int kImportanceLabel = 1;
inline constexpr int kFirstNameLabel = 2;        // technical requirement 1 (label j + 1 names requirement j)
inline constexpr int kLastTechnicalLabel = 21;   // technical requirement 20
inline constexpr int kFirstRatingSetLabel = 22;  // competitor A; 23 competitor B
inline constexpr int kOwnCompanyLabel = 24;      // the last label that holds a name
inline constexpr int kCustomerTargetLabel = 25;
inline constexpr int kLastColumnLabel = 29;      // labels 1..29 stand over a column block
inline constexpr int kTechnicalTitleLabel = 30;  // 30 and 31 title the technical evaluation
inline constexpr int kEvaluationTitleLabel = 31;

// Labels that hold a name the user gives: requirements and rating sets.
constexpr bool isNameLabel(int label) { return label >= kFirstNameLabel && label <= kOwnCompanyLabel; }
constexpr bool isTechnicalLabel(int label) { return label >= kFirstNameLabel && label <= kLastTechnicalLabel; }
constexpr bool isRatingSetLabel(int label) { return label >= kFirstRatingSetLabel && label <= kOwnCompanyLabel; }

// The colours are anyone's to set; the caption only the workbench's, which
// writes a name into every copy of it at once (Workbench::setItemName).
class CaptionLabel {
 public:
  CaptionLabel() = default;
  // A label of its own, not one of the workbench's (a widget's model in a test).
  explicit CaptionLabel(std::string caption) : caption_(std::move(caption)) {}
  // The workbench's labels are changed in place, never replaced.
  CaptionLabel(const CaptionLabel&) = default;
  CaptionLabel& operator=(const CaptionLabel&) = delete;

  const std::string& caption() const { return caption_; }

  Rgb textColour = colour::kBlack;
  Rgb background = colour::kWhite;
  // Middle colour of the three-stop gradient that highlights a correlation pair.
  std::optional<Rgb> gradient;

 private:
  friend class Workbench;
  std::string caption_;
};

}  // namespace vlq
