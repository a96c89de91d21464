#pragma once
// What one caption label over the sheet header shows.

#include <optional>
#include <string>
#include <utility>

#include "sheet/Colour.h"

namespace vlq {

class Workbench;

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
