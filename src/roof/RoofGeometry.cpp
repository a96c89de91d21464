/*
 * Places the roof's guide lines and marks on the canvas in pixels from the column width and zoom,
 * and hit-tests a point against the mark rectangles.
 */
#include "roof/RoofGeometry.h"

#include <algorithm>

#include "roof/Roof.h"

namespace vlq {

namespace {
// Rounded to the pixel, never so small that a mark could not be hit.
int zoomed(int pixels, int zoomPercent) { return std::max(2, (pixels * zoomPercent + 50) / 100); }
}  // namespace

// Only the height and the mark size follow the zoom; the width is always 60 units. E.g. zoomed(6,
// 25) = (150 + 50) / 100 = 2, zoomed(10, 50) = 5.
RoofGeometry::RoofGeometry(int unitWidth, int zoomPercent)
    : width_(60 * unitWidth),
      height_(zoomed(kHeight, zoomPercent)),
      markWidth_(zoomed(kMarkWidth, zoomPercent)),
      markHeight_(zoomed(kMarkHeight, zoomPercent)) {}

LineSegment RoofGeometry::guideLine(int n) const {
  const int k = (n + 1) / 2;
  const double f = k - 1;
  const double w = width_;
  const double h = height_;
  if (n % 2 == 1) {
    return {static_cast<int>(f * w / 20), height_, static_cast<int>(w / 2 + f * w / 40), static_cast<int>(f * h / 20)};
  }
  return {static_cast<int>((21 - k) * w / 20), height_, static_cast<int>(w / 2 - f * w / 40),
          static_cast<int>(f * h / 20)};
}

Rect RoofGeometry::markRect(int mark) const {
  const auto [i, j] = markPair(mark);
  const int d = j - i;
  // Level d sits (20 − d)/20 of the height down, x midway between the pair's columns. With U = 10
  // at 100 %, mark 1 (1, 2): left = 30 − 5 = 25, top = 152 − 3 = 149.
  const double left = (i + (d - 1) * 0.5) * width_ / 20.0 - markWidth_ / 2.0;
  const double top = (20 - d) * static_cast<double>(height_) / 20.0 - markHeight_ / 2.0;
  return {static_cast<int>(left), static_cast<int>(top), markWidth_, markHeight_};
}

int RoofGeometry::markAt(int x, int y) const {
  for (int m = 1; m <= kMarkCount; ++m) {
    const Rect r = markRect(m);
    // Half-open rectangles; where marks overlap, the lowest-numbered mark wins.
    if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom()) return m;
  }
  return 0;
}

}  // namespace vlq
