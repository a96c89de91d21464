#include "app/MainLayout.h"

#include <algorithm>

namespace vlq {

MainLayout computeMainLayout(const ScreenMetrics& m) {
  MainLayout l;
  l.window = {0, 0, m.screenWidth, m.screenHeight};
  const int gridWidth = m.screenWidth - m.frameWidth - MainLayout::kGridLeft;
  const int gridHeight =
      m.screenHeight - MainLayout::kGridTop - m.captionHeight - m.frameHeight - m.statusBarHeight - 15;
  l.rowHeight = gridHeight / 28;
  l.unitWidth = gridWidth / 104;
  l.grid = {MainLayout::kGridLeft, MainLayout::kGridTop, gridWidth, gridHeight};
  l.topSeparator = {1, 0, m.screenWidth - 1, 1};
  l.busyPicture = {(l.window.width - MainLayout::kBusySize) / 2, (l.window.height - MainLayout::kBusySize) / 2,
                   MainLayout::kBusySize, MainLayout::kBusySize};
  l.roof = {l.grid.left + 20 * l.unitWidth, 0, 60 * l.unitWidth, MainLayout::kRoofHeight};
  l.leftFrameLine = {1, 0, 1, l.roof.height};
  l.rightFrameLine = {gridWidth, 0, 1, l.roof.height};
  l.toolbar = {5, 2, MainLayout::kToolbarWidth, MainLayout::kToolbarHeight};
  l.cellPositionBox = {31, 140, 53, 20};
  const int gap = (l.leftFrameLine.height - MainLayout::kToolbarHeight - 3 * MainLayout::kSwatchHeight) / 4;
  l.penRowTop[0] = gap + MainLayout::kToolbarHeight;
  l.penRowTop[1] = l.penRowTop[0] + MainLayout::kSwatchHeight + gap;
  l.penRowTop[2] = l.penRowTop[1] + MainLayout::kSwatchHeight + gap;
  const std::array<Rect, 4> panes = statusPaneRects(m.screenWidth, m.statusBarHeight);
  for (int pane = 0; pane < 4; ++pane) l.statusPaneWidth[pane] = panes[pane].width;
  return l;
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

}  // namespace vlq
