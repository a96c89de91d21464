#pragma once
// What one caption label over the sheet header shows.

#include <optional>
#include <string>

#include "sheet/Colour.h"

namespace vlq {

struct CaptionLabel {
  std::string caption;
  Rgb textColour = colour::kBlack;
  Rgb background = colour::kWhite;
  // Middle colour of the three-stop gradient that highlights a correlation pair.
  std::optional<Rgb> gradient;
};

}  // namespace vlq
