#pragma once
// The fixed layout of the House of Quality on the sheet: widths, merges,
// colours, fonts, captions, defaults and read-only cells.

#include "app/Texts.h"
#include "sheet/Sheet.h"

namespace vlq {

// Widths, merges, colours, fonts, alignment and default values; not the
// language-dependent captions and not the read-only flags.
void LayoutSheet(Sheet& sheet);
// The fixed captions and the fonts of the caption cells in `language`.
void WriteSheetCaptions(Sheet& sheet, Language language);
void MarkReadOnlyCells(Sheet& sheet);
// The text a region holds before any input: "1" for sales points and ratios, "0" for weights.
void writeDefaultValues(Sheet& sheet);

// The corner caption (1, 0) in `language`.
std::string cornerCaption(Language language);

}  // namespace vlq
