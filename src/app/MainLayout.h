#pragma once
// Where the main window's controls go, computed from the screen at start-up
// and again for each zoom.

#include <array>
#include <optional>
#include <string>

namespace vlq {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

// The window system's measures that the layout depends on.
struct ScreenMetrics {
  int screenWidth = 0;  // the screen's available area
  int screenHeight = 0;
  int frameWidth = 0;     // sizing frame, left/right
  int frameHeight = 0;    // sizing frame, top/bottom
  int captionHeight = 0;  // title bar, plus a menu bar the window draws inside itself
  int statusBarHeight = 0;
};

struct MainLayout {
  static constexpr int kGridLeft = 1;
  static constexpr int kGridTop = 160;
  static constexpr int kRoofHeight = 160;
  static constexpr int kToolbarHeight = 24;
  static constexpr int kToolbarWidth = 130;
  static constexpr int kSwatchHeight = 16;
  static constexpr int kBusySize = 50;
  static constexpr int kUncountedFrame = 4;
  // The smallest row in which the sheet's fonts show at their own sizes.
  static constexpr int kRoomyRowHeight = 18;
  // Column unit and row at 100 % never smaller than these, whatever the
  // screen: below them texts would be too small to read, so the window
  // scrolls instead.
  static constexpr int kMinUnitWidth = 10;
  static constexpr int kMinRowHeight = 14;

  int zoomPercent = 100;
  // What the drawing's font sizes are multiplied by: the zoom, and below it
  // the share of a roomy row that the screen leaves a row at 100 %, so that
  // fonts follow the rows on a small screen or a large scale factor.
  double fontScale = 1.0;
  Rect window;
  // What the controls cover at the least: a smaller window scrolls it.
  Rect client;
  Rect grid;
  int unitWidth = 0;  // w: the uniform column width before the triplets
  int rowHeight = 0;  // h
  Rect roof;
  Rect topSeparator;
  Rect leftFrameLine;
  Rect rightFrameLine;
  Rect busyPicture;
  Rect cellPositionBox;
  Rect toolbar;
  int penRowTop[3] = {0, 0, 0};  // swatch and legend top; the check box sits 2 px higher
  int swatchHeight = kSwatchHeight;
  int statusPaneWidth[4] = {205, 300, 0, 120};
};

MainLayout computeMainLayout(const ScreenMetrics& metrics);  // at 100 %

// The same at `zoomPercent` (held within 50..200): the drawing (w and h, grid,
// roof, position box, pens' rows, client) scales by zoomPercent / 100; the
// window's own parts (window, status panes, toolbar, top separator, busy
// picture) and the grid's left edge stay. w and h are rounded once, never
// below 1, and the columns, rows and roof are counted from them, so labels
// placed by captionLabelRect stay on their columns. Grid top and roof height
// are both 160 scaled, so the roof ends where the grid starts. fontScale is
// zoomPercent / 100 times min(1, h at 100 % / kRoomyRowHeight).
MainLayout computeMainLayout(const ScreenMetrics& metrics, int zoomPercent);

// The largest whole percent in 50..200 at which the layout's client rect fits
// a viewport `viewportWidth` x `viewportHeight`; 50 when not even that fits.
// Measured on the zoomed layouts themselves: rounding w and h up can make one
// a few pixels larger than its share.
int fitZoom(const ScreenMetrics& metrics, int viewportWidth, int viewportHeight);

// Caption label k (1..31) over the sheet whose top-left corner is (x, y), placed
// while every column is w wide and every row h high.
Rect captionLabelRect(int label, int x, int y, int w, int h);

// The four status panes side by side across a bar `barWidth` wide: 205, 300,
// the rest, 120. The rest is the screen width - 625 when the bar spans the
// screen; a window frame narrows pane 2, never the clock.
std::array<Rect, 4> statusPaneRects(int barWidth, int barHeight);

// The autosave caption, the interval box, the short line after it and the
// toolbar underline follow the caption's width: the language's width, or
// `textWidth` when its text needs more at a legible size.
struct ToolbarRow {
  Rect caption;
  Rect intervalBox;
  Rect shortLine;
  Rect underline;
};
ToolbarRow computeToolbarRow(bool english, int textWidth = 0);

// The room a window manager's frame takes around a window.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Smaller than this, a remembered window is not worth restoring.
inline constexpr int kMinRestoredWidth = 320;
inline constexpr int kMinRestoredHeight = 240;

// The window's inside when it is not maximised, its frame around it on the
// available area: `remembered` when that frame fits there and it is not too
// small; else 80 % of the area, frame included, centred.
Rect restoredWindowPlace(const Rect& available, const std::optional<Rect>& remembered, const FrameMargins& frame);

// A place as the settings keep it: "left,top,width,height". Reading anything
// else gives nothing.
std::string windowPlaceText(const Rect& place);
std::optional<Rect> parseWindowPlace(const std::string& text);

}  // namespace vlq
