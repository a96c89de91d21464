// Zoom steps, the zoom setting, the main layout at each zoom and the zoom that
// fits a window.

#include <gtest/gtest.h>

#include "app/MainLayout.h"
#include "app/Zoom.h"

namespace vlq {
namespace {

ScreenMetrics screen(int width, int height) {
  ScreenMetrics m;
  m.screenWidth = width;
  m.screenHeight = height;
  m.frameWidth = 2;
  m.frameHeight = 2;
  m.captionHeight = 40;
  m.statusBarHeight = 22;
  return m;
}

TEST(ZoomTest, StepsInAndOutClampedAtTheEnds) {
  const struct {
    int current;
    int in, out;
  } cases[] = {
      {100, 110, 90},  {50, 67, 50}, {67, 75, 50},    {200, 200, 175}, {175, 200, 150},
      {130, 150, 125}, {51, 67, 50}, {199, 200, 175}, {30, 50, 50},    {250, 200, 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nextZoom(c.current, ZoomDirection::In), c.in) << c.current;
    EXPECT_EQ(nextZoom(c.current, ZoomDirection::Out), c.out) << c.current;
  }
  EXPECT_EQ(clampZoom(10), 50);
  EXPECT_EQ(clampZoom(133), 133);
  EXPECT_EQ(clampZoom(500), 200);
}

TEST(ZoomTest, SettingTextReadsBackAndAnythingElseIs100) {
  EXPECT_EQ(zoomSettingText(125), "125");
  EXPECT_EQ(zoomSettingText(300), "200");
  for (int percent : {50, 83, 100, 200}) EXPECT_EQ(parseZoomSetting(zoomSettingText(percent)), percent);
  for (const char* text : {"", "abc", "125%", "12.5", "-100", "49", "201", "99999999999999"})
    EXPECT_EQ(parseZoomSetting(text), 100) << '"' << text << '"';
}

TEST(ZoomTest, OneArgumentLayoutIsTheLayoutAt100) {
  const MainLayout one = computeMainLayout(screen(1920, 1080));
  const MainLayout at100 = computeMainLayout(screen(1920, 1080), 100);
  EXPECT_EQ(one.zoomPercent, 100);
  EXPECT_EQ(one.grid, at100.grid);
  EXPECT_EQ(one.client, at100.client);
  EXPECT_EQ(one.roof, at100.roof);
  EXPECT_EQ(one.cellPositionBox, (Rect{31, 140, 53, 20}));
  EXPECT_EQ(one.swatchHeight, 16);
  EXPECT_EQ(one.penRowTop[2], 122);
}

// Full HD at 100 %: w 18, h 30, grid 1917 x 841 (45 and 1 px spare).
TEST(ZoomTest, DrawingScalesWindowPartsStay) {
  const struct {
    int zoom;
    int w, h;
    Rect grid, roof, client, positionBox;
    int penRow0, swatch;
  } cases[] = {
      {50, 9, 15, {1, 80, 936 + 23, 420 + 1}, {181, 0, 540, 80}, {0, 0, 956, 501}, {16, 70, 27, 10}, 32, 8},
      // 22.5 and 37.5 round up.
      {125, 23, 38, {1, 200, 2392 + 56, 1064 + 1}, {461, 0, 1380, 200}, {0, 0, 2445, 1265}, {39, 175, 66, 25}, 53, 20},
      {200, 36, 60, {1, 320, 3744 + 90, 1680 + 2}, {721, 0, 2160, 320}, {0, 0, 3831, 2002}, {62, 280, 106, 40}, 74, 32},
  };
  const MainLayout at100 = computeMainLayout(screen(1920, 1080));
  for (const auto& c : cases) {
    const MainLayout l = computeMainLayout(screen(1920, 1080), c.zoom);
    EXPECT_EQ(l.zoomPercent, c.zoom);
    EXPECT_EQ(l.unitWidth, c.w) << c.zoom;
    EXPECT_EQ(l.rowHeight, c.h) << c.zoom;
    EXPECT_EQ(l.grid, c.grid) << c.zoom;
    EXPECT_EQ(l.roof, c.roof) << c.zoom;
    EXPECT_EQ(l.client, c.client) << c.zoom;
    EXPECT_EQ(l.cellPositionBox, c.positionBox) << c.zoom;
    EXPECT_EQ(l.penRowTop[0], c.penRow0) << c.zoom;
    EXPECT_EQ(l.swatchHeight, c.swatch) << c.zoom;
    EXPECT_EQ(l.rightFrameLine, (Rect{c.grid.width, 0, 1, c.roof.height})) << c.zoom;
    // Not part of the drawing.
    EXPECT_EQ(l.window, at100.window);
    EXPECT_EQ(l.toolbar, at100.toolbar);
    EXPECT_EQ(l.topSeparator, at100.topSeparator);
    EXPECT_EQ(l.busyPicture, at100.busyPicture);
    for (int pane = 0; pane < 4; ++pane) EXPECT_EQ(l.statusPaneWidth[pane], at100.statusPaneWidth[pane]);
  }
  // Out of range is held at the ends.
  EXPECT_EQ(computeMainLayout(screen(1920, 1080), 20).grid, cases[0].grid);
  EXPECT_EQ(computeMainLayout(screen(1920, 1080), 400).grid, cases[2].grid);
}

TEST(ZoomTest, AtEveryStepLabelsStayOnTheirColumnsAndTheClientHoldsTheDrawing) {
  for (const ScreenMetrics& m : {screen(1366, 768), screen(1600, 900), screen(1920, 1080), screen(800, 500)}) {
    for (int zoom : kZoomSteps) {
      const MainLayout l = computeMainLayout(m, zoom);
      const int x = l.grid.left, y = l.grid.top, w = l.unitWidth, h = l.rowHeight;
      const std::string where = std::to_string(m.screenWidth) + " at " + std::to_string(zoom);
      ASSERT_GE(w, 1) << where;
      ASSERT_GE(h, 1) << where;
      for (int k = 1; k <= 29; ++k)
        EXPECT_EQ(captionLabelRect(k, x, y, w, h), (Rect{x + (3 * k + 14) * w, y + h + 1, 3 * w - 1, 6 * h - 1}))
            << where << " label " << k;
      EXPECT_EQ(captionLabelRect(30, x, y, w, h).left, x + 83 * w) << where;
      EXPECT_EQ(captionLabelRect(31, x, y, w, h).left, x + (169 * w) / 2) << where;
      EXPECT_EQ(captionLabelRect(30, x, y, w, h).top, y + 24 * h + 2) << where;
      // The 104 columns and 28 rows lie on the grid, the roof right above it
      // over columns 20..80, and the client holds both.
      EXPECT_LE(104 * w, l.grid.width) << where;
      EXPECT_LE(28 * h, l.grid.height) << where;
      EXPECT_EQ(l.roof.bottom(), l.grid.top) << where;
      EXPECT_EQ(l.roof.left, x + 20 * w) << where;
      EXPECT_EQ(l.roof.width, 60 * w) << where;
      EXPECT_EQ(l.client, (Rect{0, 0, l.grid.right() - MainLayout::kUncountedFrame, l.grid.bottom()})) << where;
      EXPECT_LE(l.roof.right(), l.client.right()) << where;
      EXPECT_EQ(l.cellPositionBox.bottom(), l.grid.top) << where;
      // The pens keep clear of the toolbar and inside the roof.
      EXPECT_GE(l.penRowTop[0], l.toolbar.bottom()) << where;
      EXPECT_LE(l.penRowTop[2] + l.swatchHeight, l.roof.bottom()) << where;
    }
  }
}

// Fonts keep their sizes while a row at 100 % has room for them, follow the
// rows below that, and grow and shrink with the zoom.
TEST(ZoomTest, FontScaleFollowsTheZoomAndARowWithoutRoom) {
  const struct {
    const char* name;
    ScreenMetrics metrics;
    int zoom;
    double expected;
  } cases[] = {
      {"Full HD (h 30)", screen(1920, 1080), 100, 1.0},
      {"Full HD at 50 %", screen(1920, 1080), 50, 0.5},
      {"Full HD at 200 %", screen(1920, 1080), 200, 2.0},
      {"1366x768 (h 18)", screen(1366, 768), 100, 1.0},
      {"1366x768 at 150 %", screen(1366, 768), 150, 1.5},
      // Full HD scaled by 1.5: h 17.
      {"1280x720", screen(1280, 720), 100, 17.0 / 18},
      // Scale factor 2 on Full HD: a 960 x 540 screen would leave h 10; the
      // rows keep 14 and the window scrolls.
      {"960x540", screen(960, 540), 100, 14.0 / 18},
      {"960x540 at 200 %", screen(960, 540), 200, 28.0 / 18},
      {"tiny", screen(200, 200), 100, 14.0 / 18},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(computeMainLayout(c.metrics, c.zoom).fontScale, c.expected) << c.name;
}

// A screen too small for legible rows gives the smallest legible ones and a
// layout larger than the screen, to be scrolled.
TEST(ZoomTest, RowsAndColumnsNeverBelowLegible) {
  for (const ScreenMetrics& m : {screen(683, 384), screen(960, 540), screen(200, 200)}) {
    const MainLayout l = computeMainLayout(m);
    EXPECT_EQ(l.unitWidth, 10) << m.screenWidth;
    EXPECT_EQ(l.rowHeight, 14) << m.screenWidth;
    EXPECT_EQ(l.grid.width, 1040) << m.screenWidth;
    EXPECT_EQ(l.grid.height, 28 * 14) << m.screenWidth;
  }
  const MainLayout halved = computeMainLayout(screen(683, 384), 50);
  EXPECT_EQ(halved.unitWidth, 5);
  EXPECT_EQ(halved.rowHeight, 7);
}

TEST(ZoomTest, FitPicksTheLargestZoomWhoseClientFits) {
  // Full HD's layout at 100 % has a client of 1914 x 1001.
  const struct {
    const char* name;
    ScreenMetrics metrics;
    int viewportWidth, viewportHeight;
    int expected;
  } cases[] = {
      {"its own client", screen(1920, 1080), 1914, 1001, 100},
      // w stays 18 up to 104 %, so one pixel less costs 2 %.
      {"one pixel narrower", screen(1920, 1080), 1913, 1001, 98},
      {"1366x768", screen(1920, 1080), 1366, 768, 69},
      {"1600x900", screen(1920, 1080), 1600, 900, 86},
      {"1920x1080", screen(1920, 1080), 1920, 1080, 102},
      {"800x500", screen(1920, 1080), 800, 500, 50},
      {"half of it exactly", screen(1920, 1080), 956, 501, 50},
      {"tall narrow", screen(1920, 1080), 1100, 1600, 58},
      {"huge", screen(1920, 1080), 5000, 4000, 200},
      {"small screen, large window", screen(1366, 768), 1920, 1080, 142},
      {"small screen, 800x500", screen(1366, 768), 800, 500, 57},
  };
  for (const auto& c : cases) {
    const int zoom = fitZoom(c.metrics, c.viewportWidth, c.viewportHeight);
    EXPECT_EQ(zoom, c.expected) << c.name;
    // The answer fits, one percent more does not.
    const Rect fitted = computeMainLayout(c.metrics, zoom).client;
    if (zoom > kMinZoom || (fitted.width <= c.viewportWidth && fitted.height <= c.viewportHeight)) {
      EXPECT_LE(fitted.width, c.viewportWidth) << c.name;
      EXPECT_LE(fitted.height, c.viewportHeight) << c.name;
    }
    if (zoom < kMaxZoom) {
      const Rect larger = computeMainLayout(c.metrics, zoom + 1).client;
      EXPECT_TRUE(larger.width > c.viewportWidth || larger.height > c.viewportHeight) << c.name;
    }
  }
  // Not even 50 % fits: 50.
  EXPECT_EQ(fitZoom(screen(1920, 1080), 955, 501), 50);
  EXPECT_EQ(fitZoom(screen(1920, 1080), 100, 100), 50);
}

}  // namespace
}  // namespace vlq
