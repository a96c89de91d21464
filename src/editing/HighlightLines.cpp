/*
 * Holds the position and visibility of the eight highlight lines, numbered 1..8 with array slot 0
 * unused. setGeometry stores the sheet's origin and unit sizes and sets each line's fixed extent.
 * placeColumnFrame and placeForCell move lines from those stored values, so setGeometry must run
 * before them.
 */
#include "editing/HighlightLines.h"

#include "sheet/Regions.h"

namespace vlq {

void HighlightLines::setGeometry(int x, int y, int w, int h) {
  x_ = x;
  y_ = y;
  w_ = w;
  h_ = h;
  lines_[1].rect = {1, 0, 104 * w - 1, 1};
  lines_[2].rect = {1, 0, 104 * w - 1, 1};
  lines_[5].rect = {1, 0, 1, h + 1};
  lines_[6].rect = {104 * w, 0, 1, h + 1};
  lines_[3].rect = {0, y + 1, 1, 28 * h - 1};
  lines_[4].rect = {0, y + 1, 1, 28 * h - 1};
  lines_[7].rect = {0, y, 3 * w + 1, 1};
  lines_[8].rect = {0, y + 28 * h, 3 * w + 1, 1};
}

void HighlightLines::show(std::initializer_list<int> lines, bool visible) {
  for (int n : lines) lines_[n].visible = visible;
}

void HighlightLines::hideAll() { show({1, 2, 3, 4, 5, 6, 7, 8}, false); }
void HighlightLines::hideRowFrame() { show({1, 2, 5, 6}, false); }
void HighlightLines::hideColumnFrame() { show({3, 4, 7, 8}, false); }

void HighlightLines::placeColumnFrame(int unit) {
  const int left = x_ + unit * w_ - 1;
  lines_[3].rect.left = left;
  lines_[4].rect.left = x_ + (unit + 3) * w_ - 1;
  lines_[7].rect.left = left + 1;
  lines_[8].rect.left = left + 1;
  show({3, 4, 7, 8}, true);
}

void HighlightLines::placeForCell(int row, int column, bool markRow, bool markColumn) {
  // All rows are h high, so row r's height is h as well.
  const int rowHeight = h_;
  if (markRow && row >= 0 && column >= 0) {
    lines_[1].rect.top = y_ + row * rowHeight;
    lines_[5].rect.top = lines_[6].rect.top = lines_[1].rect.top + 1;
    const bool corner = row == 1 && column == 0;  // the corner caption spans rows 1..6
    lines_[2].rect.top = y_ + (corner ? 7 : row + 1) * rowHeight;
    lines_[5].rect.height = lines_[6].rect.height = (corner ? 6 * h_ : h_) + 1;
    show({1, 2, 5, 6}, true);
  } else {
    hideRowFrame();
  }

  if (!markColumn) {
    hideColumnFrame();
    return;
  }
  // The frame goes one unit left of the column; columns in the switch below lose it again, and any
  // other column leaves the frame where and as it was.
  if (region::isTechColumn(column) || (column >= 81 && column <= 101) || column == region::kImportanceColumn)
    placeColumnFrame(column - 1);
  switch (column) {
    case 0:
    case 80:
    case 83:
    case 92:
    case 95:
    case 98:
    case 101:
      hideColumnFrame();
      break;
    default:
      break;
  }
  // Rows 22 and 23 hide all eight lines, whatever the frames above did.
  if (row == 22 || row == 23) hideAll();
}

}  // namespace vlq
