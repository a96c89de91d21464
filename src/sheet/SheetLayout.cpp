/*
 * Builds the fixed face of the sheet in steps that each write through the Sheet setters: column
 * widths, merged blocks, fill colours, fonts and alignment, then the default input texts, all
 * inside one batch. Captions and read-only flags come from separate calls, because captions depend
 * on the language. Later calls on the same cells overwrite earlier ones, so the order inside each
 * step decides the result. A merged block shows only its top-left cell's look and text, which is
 * why many calls touch just that one cell.
 */
#include "sheet/SheetLayout.h"

#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

constexpr int kDefaultCellHeight = 16;

void setWidths(Sheet& sheet) {
  sheet.setColumnUnits(0, 17);
  // Columns 1..16 get no width, so the row header and the merged corner block that starts in
  // column 0 take all their room from column 0's 17 units.
  for (int c = 1; c <= 16; ++c) sheet.setColumnUnits(c, 0);
  // Triplets from column 17 to 91 and 95..97 show only their middle column.
  auto triplet = [&](int first) {
    sheet.setColumnUnits(first, 0);
    sheet.setColumnUnits(first + 1, 3);
    sheet.setColumnUnits(first + 2, 0);
  };
  // The first columns 3k+14 for k = 1..21 run 17, 20, ..., 77, so these triplets cover 17..79. The
  // next loop goes on with 80, 83, 86 and 89, up to column 91.
  for (int k = 1; k <= 21; ++k) triplet(3 * k + 14);
  for (int first = 80; first <= 89; first += 3) triplet(first);
  // Columns 92..94 and 98..103 are one unit each, and all of them are shown, unlike the triplets.
  for (int c = 92; c <= 94; ++c) sheet.setColumnUnits(c, 1);
  triplet(95);
  for (int c = 98; c <= 103; ++c) sheet.setColumnUnits(c, 1);
}

void merge(Sheet& sheet) {
  sheet.merge({1, 0, 6, 16});
  sheet.merge({0, 0, 0, 19});
  sheet.merge({0, 80, 0, 82});
  sheet.merge({0, 83, 0, 91});
  sheet.merge({0, 92, 0, 94});
  sheet.merge({0, 95, 0, 103});
  // Each of the 29 caption labels covers rows 1..6 over three columns, starting at
  // labelFirstColumn(k).
  for (int k = 1; k <= 29; ++k) sheet.merge({1, labelFirstColumn(k), 6, labelFirstColumn(k) + 2});
  // Every customer row merges three 3-column groups: 92..94, 98..100 and 101..103.
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    sheet.merge({r, 92, r, 94});
    sheet.merge({r, 98, r, 100});
    sheet.merge({r, 101, r, 103});
  }
  for (int k = 1; k <= 4; ++k) sheet.merge({22, satisfactionColumn(k), 22, satisfactionColumn(k) + 2});
  sheet.merge({23, 80, 23, 91});
  for (int r = 24; r <= 27; ++r) {
    sheet.merge({r, 80, r, 82});
    sheet.merge({r, 92, r, 103});
  }
  // These blocks span several rows: column 18 from row 22 to 27, and the areas at 83..86 and at 87
  // over rows 24..27.
  sheet.merge({22, 18, 27, 18});
  sheet.merge({24, 83, 27, 86});
  sheet.merge({24, 87, 27, 87});
  sheet.merge({22, 92, 23, 103});
}

void paintColours(Sheet& sheet) {
  using namespace colour;
  // The whole grid is made white first, so every later call paints only its exceptions. The block
  // runs one past the last row and column and is clipped by the sheet.
  sheet.setBackground({0, 0, Sheet::kRows, Sheet::kColumns}, kWhite);
  // (1, 0) is the top-left cell of the merged corner block, so this fill colours the whole block
  // 1..6 x 0..16.
  sheet.setBackground({1, 0, 1, 0}, kGrey);
  sheet.setBackground({0, 0, 0, 0}, kGrey);
  // These are the top-left cells of the four merged heading blocks of row 0.
  for (int c : {80, 83, 92, 95}) sheet.setBackground({0, c, 0, c}, kGrey);
  for (int r : {22, 23, 27}) sheet.setBackground({r, 0, r, 0}, kGrey);
  for (int k = 1; k <= 29; ++k) {
    // Labels 1 and 25..29 are grey and labels 2..24 white: for k = 24 fixed is false, for k = 25
    // it is true.
    const bool fixed = k == 1 || k >= 25;
    sheet.setBackground({1, labelFirstColumn(k), 6, labelFirstColumn(k) + 2}, fixed ? kGrey : kWhite);
  }
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    // The ratio, absolute and relative cells of each customer row are grey.
    for (int c : {kRatioColumn, kAbsoluteColumn, kRelativeColumn}) sheet.setBackground({r, c, r, c}, kGrey);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    sheet.setBackground({kTechAbsoluteRow, techColumn(j), kTechRelativeRow, techColumn(j)}, kGrey);
  }
  for (int k = 1; k <= 4; ++k) sheet.setBackground({22, satisfactionColumn(k), 22, satisfactionColumn(k)}, kGreen);
  sheet.setBackground({23, 80, 23, 80}, kGreen);
  // (24..27, 80) is yellow. Column 90 then holds red, blue and dark grey swatches on rows 24, 25
  // and 26.
  sheet.setBackground({24, 80, 27, 80}, kYellow);
  sheet.setBackground({24, 90, 24, 90}, kRed);
  sheet.setBackground({25, 90, 25, 90}, kBlue);
  sheet.setBackground({26, 90, 26, 90}, kDarkGrey);
  sheet.setBackground({24, 92, 27, 92}, kGrey);
  sheet.setBackground({22, 18, 22, 18}, kGrey);
  sheet.setBackground({24, 83, 24, 83}, kYellow);
  sheet.setBackground({24, 87, 24, 87}, kGrey);
  sheet.setBackground({22, 92, 22, 92}, kGrey);
}

void setFonts(Sheet& sheet) {
  using namespace colour;
  // The title run of row 0, columns 20..79, gets a 24 px bold pink centred font.
  sheet.setFontHeight({0, 20, 0, 79}, 24);
  sheet.setFontStyle({0, 20, 0, 79}, kBold);
  sheet.setForeground({0, 20, 0, 79}, kPink);
  sheet.setAlign({0, 20, 0, 79}, Align::Centre);

  // The heading row from column 80 on is first set to the default height. Cells 80 and 92, the
  // top-left cells of two merged headings, are then raised to 22 px bold, so this call must come
  // before the loop.
  sheet.setFontHeight({0, 80, 0, 103}, kDefaultCellHeight);
  for (int c : {80, 92}) {
    sheet.setFontHeight({0, c, 0, c}, 22);
    sheet.setFontStyle({0, c, 0, c}, kBold);
    sheet.setForeground({0, c, 0, c}, kPink);
    sheet.setAlign({0, c, 0, c}, Align::Centre);
  }

  sheet.setFontHeight({7, 17, 21, 101}, kDefaultCellHeight);
  sheet.setAlign({7, 17, 21, 101}, Align::Centre);
  sheet.setFontHeight({22, 20, 23, 78}, kDefaultCellHeight);
  sheet.setAlign({22, 20, 23, 91}, Align::Centre);
  sheet.setFontHeight({22, 80, 22, 89}, kDefaultCellHeight);
  sheet.setFontHeight({24, 20, 27, 80}, kDefaultCellHeight);
  sheet.setAlign({24, 20, 27, 82}, Align::Centre);

  // Wrapping is turned on for the corner cell, which holds the multi-line cornerCaption.
  sheet.setWrap({1, 0, 1, 0}, true);
}

}  // namespace

// Every customer row gets ratio and sales point "1" and both weights "0". Both weight rows of each
// technical column, the four satisfaction cells and evaluation rows 24..27 get "0".
void writeDefaultValues(Sheet& sheet) {
  for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
    sheet.setText(r, kRatioColumn, "1");
    sheet.setText(r, kSalesPointColumn, "1");
    sheet.setText(r, kAbsoluteColumn, "0");
    sheet.setText(r, kRelativeColumn, "0");
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    sheet.setText(kTechAbsoluteRow, techColumn(j), "0");
    sheet.setText(kTechRelativeRow, techColumn(j), "0");
  }
  for (int k = 1; k <= 4; ++k) sheet.setText(kSatisfactionRow, satisfactionColumn(k), "0");
  for (int r = 24; r <= 27; ++r) sheet.setText(r, kEvaluationColumn, "0");
}

void LayoutSheet(Sheet& sheet) {
  // One batch spans all five steps, so the listener hears of the changed cells once, when this
  // function returns. A caller's own outer batch defers that further.
  Sheet::Batch batch(sheet);
  setWidths(sheet);
  merge(sheet);
  paintColours(sheet);
  setFonts(sheet);
  writeDefaultValues(sheet);
}

std::string cornerCaption(Language language) {
  // The caption is two indented lines, three empty lines, then two unindented lines. In English
  // each of the first two lines starts with 36 blanks; otherwise it starts with 23.
  const std::string indent(language == Language::English ? 36 : 23, ' ');
  std::string text;
  text += indent;
  text += translate(TextId::CapCornerTechnical, language);
  text += "\n";
  text += indent;
  text += translate(TextId::CapCornerRequirements, language);
  text += "\n\n\n\n";
  text += translate(TextId::CapCornerCustomer, language);
  text += "\n";
  text += translate(TextId::CapCornerRequirements, language);
  return text;
}

void WriteSheetCaptions(Sheet& sheet, Language language) {
  // The batch makes all caption texts and fonts reach the listener in one announcement.
  Sheet::Batch batch(sheet);
  const auto tr = [&](TextId id) { return translate(id, language); };
  sheet.setText(0, 0, tr(TextId::CapDirection));
  sheet.setText(0, 80, tr(TextId::CapPlus));
  sheet.setText(0, 83, tr(TextId::CapPositive));
  sheet.setText(0, 92, tr(TextId::CapMinus));
  sheet.setText(0, 95, tr(TextId::CapNegative));
  sheet.setText(22, 0, tr(TextId::CapAbsoluteWeights));
  sheet.setText(23, 0, tr(TextId::CapRelativeWeights));
  sheet.setText(27, 0, tr(TextId::CapDesignTargets));
  sheet.setText(23, 80, tr(TextId::CapSatisfaction));
  sheet.setText(24, 92, tr(TextId::CapStrong));
  sheet.setText(25, 92, tr(TextId::CapModerate));
  sheet.setText(26, 92, tr(TextId::CapWeak));
  sheet.setText(27, 92, tr(TextId::CapRatingScale));
  sheet.setText(1, 0, cornerCaption(language));

  // Caption cells use the translated face at 13 px in English and 11 px otherwise. This covers all
  // of column 0, (23, 80), and (24..27, 92).
  const int height = language == Language::English ? 13 : 11;
  const std::string_view face = tr(TextId::SheetCaptionFace);
  for (Block b : {Block{0, 0, 27, 0}, Block{23, 80, 23, 80}, Block{24, 92, 27, 92}}) {
    sheet.setFontFace(b, face);
    sheet.setFontHeight(b, height);
  }
}

void MarkReadOnlyCells(Sheet& sheet) {
  Sheet::Batch batch(sheet);
  const Block readOnly[] = {{0, 0, 1, 0},     {0, 80, 0, 103},  {7, 92, 22, 92}, {7, 98, 21, 101}, {22, 0, 23, 78},
                            {22, 80, 23, 89}, {22, 18, 27, 18}, {27, 0, 27, 0},  {24, 80, 27, 83}, {24, 87, 27, 97}};
  // setReadOnly clips each block to the grid. The blocks may overlap, since setting the flag to
  // true twice leaves the same result.
  for (const Block& b : readOnly) sheet.setReadOnly(b, true);
}

}  // namespace vlq
