#pragma once
// The eight one-pixel lines that frame the marked row (lines 1, 2, 5, 6) and
// the marked column (lines 3, 4, 7, 8) of the sheet.

#include <array>

#include "app/MainLayout.h"

namespace vlq {

class HighlightLines {
 public:
  struct Line {
    Rect rect;
    bool visible = false;
  };

  // The sheet's top-left corner (x, y), the unit column width w and the row height h.
  void setGeometry(int x, int y, int w, int h);

  const Line& line(int n) const { return lines_[n]; }  // n = 1..8

  void hideAll();
  void hideRowFrame();
  void hideColumnFrame();
  // The column frame around the three units u, u + 1, u + 2.
  void placeColumnFrame(int unit);
  // After a click that made (row, column) current.
  void placeForCell(int row, int column, bool markRow, bool markColumn);

 private:
  void show(std::initializer_list<int> lines, bool visible);

  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  std::array<Line, 9> lines_{};
};

}  // namespace vlq
