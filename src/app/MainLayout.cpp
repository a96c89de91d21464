#include "app/MainLayout.h"

#include <algorithm>
#include <charconv>

#include "app/Zoom.h"

namespace vlq {

MainLayout computeMainLayout(const ScreenMetrics& m) { return computeMainLayout(m, kDefaultZoom); }

MainLayout computeMainLayout(const ScreenMetrics& m, int zoomPercent) {
  MainLayout l;
  l.zoomPercent = clampZoom(zoomPercent);
  const auto scaled = [z = l.zoomPercent](int pixels) { return (pixels * z + 50) / 100; };
  l.window = {0, 0, m.screenWidth, m.screenHeight};
  // The sizes at 100 % come from the screen.
  const int fullWidth = m.screenWidth - m.frameWidth - MainLayout::kGridLeft;
  const int fullHeight =
      m.screenHeight - MainLayout::kGridTop - m.captionHeight - m.frameHeight - m.statusBarHeight - 15;
  const int fullUnit = std::max(MainLayout::kMinUnitWidth, fullWidth / 104);
  const int fullRow = std::max(MainLayout::kMinRowHeight, fullHeight / 28);
  l.unitWidth = std::max(1, scaled(fullUnit));
  l.rowHeight = std::max(1, scaled(fullRow));
  l.fontScale = l.zoomPercent / 100.0 * std::min(1.0, fullRow / double(MainLayout::kRoomyRowHeight));
  // Columns and rows are counted from the rounded w and h; only the spare
  // pixels after them scale on their own (none where the minimums hold).
  const int gridWidth = 104 * l.unitWidth + scaled(std::max(0, fullWidth - 104 * fullUnit));
  const int gridHeight = 28 * l.rowHeight + scaled(std::max(0, fullHeight - 28 * fullRow));
  l.grid = {MainLayout::kGridLeft, scaled(MainLayout::kGridTop), gridWidth, gridHeight};
  // The charts end where the grid does, the roof lies above it. A window
  // frame on both sides takes a few pixels more than the one frame counted
  // here: a maximised window cuts the charts' edge rather than scroll for it.
  l.client = {0, 0, l.grid.right() - MainLayout::kUncountedFrame, l.grid.bottom()};
  l.topSeparator = {1, 0, m.screenWidth - 1, 1};
  l.busyPicture = {(l.window.width - MainLayout::kBusySize) / 2, (l.window.height - MainLayout::kBusySize) / 2,
                   MainLayout::kBusySize, MainLayout::kBusySize};
  l.roof = {l.grid.left + 20 * l.unitWidth, 0, 60 * l.unitWidth, scaled(MainLayout::kRoofHeight)};
  l.leftFrameLine = {1, 0, 1, l.roof.height};
  l.rightFrameLine = {gridWidth, 0, 1, l.roof.height};
  l.toolbar = {5, 2, MainLayout::kToolbarWidth, MainLayout::kToolbarHeight};
  // The position box sits on the grid's top edge.
  l.cellPositionBox = {scaled(31), l.grid.top - scaled(20), scaled(53), scaled(20)};
  // The pens share what the toolbar, which keeps its size, leaves of the roof's height.
  l.swatchHeight = scaled(MainLayout::kSwatchHeight);
  const int gap = (l.leftFrameLine.height - MainLayout::kToolbarHeight - 3 * l.swatchHeight) / 4;
  l.penRowTop[0] = gap + MainLayout::kToolbarHeight;
  l.penRowTop[1] = l.penRowTop[0] + l.swatchHeight + gap;
  l.penRowTop[2] = l.penRowTop[1] + l.swatchHeight + gap;
  const std::array<Rect, 4> panes = statusPaneRects(m.screenWidth, m.statusBarHeight);
  for (int pane = 0; pane < 4; ++pane) l.statusPaneWidth[pane] = panes[pane].width;
  return l;
}

int fitZoom(const ScreenMetrics& metrics, int viewportWidth, int viewportHeight) {
  const auto fits = [&](int percent) {
    const Rect client = computeMainLayout(metrics, percent).client;
    return client.width <= viewportWidth && client.height <= viewportHeight;
  };
  // The client grows with the zoom, so the largest that fits is found by halving.
  int low = kMinZoom, high = kMaxZoom;  // the answer lies in low..high
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

Rect captionLabelRect(int label, int x, int y, int w, int h) {
  if (label <= 29) return {x + (3 * label + 14) * w, y + h + 1, 3 * w - 1, 6 * h - 1};
  const int left = label == 30 ? x + 83 * w : x + static_cast<int>(84.5 * w);
  return {left, y + 24 * h + 2, 2 * w - 5, 4 * h - 5};
}

std::array<Rect, 4> statusPaneRects(int barWidth, int barHeight) {
  constexpr int kWelcome = 205, kTiming = 300, kClock = 120;
  const int saveTime = std::max(0, barWidth - kWelcome - kTiming - kClock);
  return {Rect{0, 0, kWelcome, barHeight}, Rect{kWelcome, 0, kTiming, barHeight},
          Rect{kWelcome + kTiming, 0, saveTime, barHeight}, Rect{kWelcome + kTiming + saveTime, 0, kClock, barHeight}};
}

ToolbarRow computeToolbarRow(bool english, int textWidth) {
  ToolbarRow row;
  const int captionWidth = std::max(english ? 125 : 108, textWidth);
  row.caption = {138, 2, captionWidth, 20};
  row.intervalBox = {row.caption.left + captionWidth + 1, 3, 26, 18};
  row.shortLine = {row.intervalBox.right() + 22, 3, 1, 20};
  row.underline = {1, MainLayout::kToolbarHeight, MainLayout::kToolbarWidth + captionWidth + row.intervalBox.width + 28,
                   1};
  return row;
}

Rect restoredWindowPlace(const Rect& available, const std::optional<Rect>& remembered, const FrameMargins& frame) {
  if (remembered && remembered->width >= kMinRestoredWidth && remembered->height >= kMinRestoredHeight) {
    const Rect& r = *remembered;
    const Rect framed{r.left - frame.left, r.top - frame.top, r.width + frame.left + frame.right,
                      r.height + frame.top + frame.bottom};
    if (framed.left >= available.left && framed.top >= available.top && framed.right() <= available.right() &&
        framed.bottom() <= available.bottom())
      return r;
  }
  const int width = available.width * 8 / 10;
  const int height = available.height * 8 / 10;
  const int left = available.left + (available.width - width) / 2;
  const int top = available.top + (available.height - height) / 2;
  return {left + frame.left, top + frame.top, width - frame.left - frame.right, height - frame.top - frame.bottom};
}

std::string windowPlaceText(const Rect& place) {
  return std::to_string(place.left) + "," + std::to_string(place.top) + "," + std::to_string(place.width) + "," +
         std::to_string(place.height);
}

std::optional<Rect> parseWindowPlace(const std::string& text) {
  int values[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return Rect{values[0], values[1], values[2], values[3]};
}

}  // namespace vlq
