#pragma once
// Where the roof's guide lines and marks lie on the roof canvas, from the
// sheet's column width U: the canvas is 60U wide and 160 pixels high, the
// height and the marks scaled by the zoom.

#include "app/MainLayout.h"

namespace vlq {

struct LineSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const LineSegment&) const = default;
};

class RoofGeometry {
 public:
  static constexpr int kHeight = 160;
  static constexpr int kMarkWidth = 10;
  static constexpr int kMarkHeight = 6;
  static constexpr int kLineCount = 40;

  explicit RoofGeometry(int unitWidth, int zoomPercent = 100);
  int width() const { return width_; }
  int height() const { return height_; }

  // Guide line n (1..40): odd n the rising line k = (n + 1) / 2 from the left
  // edge of requirement k's column, even n the falling line of the same k.
  LineSegment guideLine(int n) const;
  // Mark m's rectangle, 10 x 6 at 100 %.
  Rect markRect(int mark) const;
  // The mark under the canvas point (x, y), or 0.
  int markAt(int x, int y) const;

 private:
  int width_;
  int height_;
  int markWidth_;
  int markHeight_;
};

}  // namespace vlq
