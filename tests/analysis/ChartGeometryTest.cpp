/*
 * Checks placeCharts and chartFonts. Each case gives a frame and the customer and technical
 * rectangles expected in the start-up, small and enlarged views, compared field by field. The
 * cases pin the integer rounding: the canvas height is halved before scaling, a negative centring
 * offset truncates toward zero, and an exact product such as 5 * 2.6 keeps its last pixel.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "analysis/ChartGeometry.h"

namespace vlq {
namespace {

// In every case the small left is canvas left + canvas width, and the small width is grid width -
// that left - 1. For full HD that is 361 + 1080 = 1441 and 1915 - 1441 - 1 = 473.
struct PlaceCase {
  const char* name;
  ChartFrame frame;
  ChartPlaces startUp;
  ChartPlaces small;
  // The enlarged width is the small width * 2.6, truncated, centred on the screen. The technical
  // chart starts at half the screen height, with the customer chart directly above it. For full
  // HD: (1920 - 1229) / 2 = 345, 1080 / 2 = 540 and 540 - 208 = 332. For the narrow screen: 401 /
  // 2 = 200 and 200 - 208 = -8.
  ChartPlaces enlarged;
};

// Frames: {canvas left, canvas width, canvas height, grid width, screen width, screen height}.
const PlaceCase kPlaceCases[] = {
    // 1920x1080: grid 1915, columns of 18 px, canvas at 1 + 20 * 18 spanning 60 columns.
    {"full HD",
     {361, 1080, 160, 1915, 1920, 1080},
     {{1440, 0, 476, 80}, {1440, 80, 476, 80}},
     {{1441, 0, 473, 80}, {1441, 80, 473, 80}},
     // 473 * 2.6 = 1229.8 and 80 * 2.6 = 208.
     {{345, 332, 1229, 208}, {345, 540, 1229, 208}}},
    // 1366x768: grid 1361, columns of 13 px; (1366 - 829) / 2 = 268.5.
    {"laptop",
     {261, 780, 160, 1361, 1366, 768},
     {{1040, 0, 322, 80}, {1040, 80, 322, 80}},
     {{1041, 0, 319, 80}, {1041, 80, 319, 80}},
     {{268, 176, 829, 208}, {268, 384, 829, 208}}},
    // An odd canvas height is halved before the enlargement: 80 * 2.6, not 80.5 * 2.6.
    {"odd canvas height",
     {361, 1080, 161, 1915, 1920, 1080},
     {{1440, 0, 476, 80}, {1440, 80, 476, 80}},
     {{1441, 0, 473, 80}, {1441, 80, 473, 80}},
     {{345, 332, 1229, 208}, {345, 540, 1229, 208}}},
    // A screen narrower than the enlarged chart: -229 / 2 truncates to -114, not -115.
    {"narrow screen",
     {361, 1080, 160, 1915, 1000, 401},
     {{1440, 0, 476, 80}, {1440, 80, 476, 80}},
     {{1441, 0, 473, 80}, {1441, 80, 473, 80}},
     {{-114, -8, 1229, 208}, {-114, 200, 1229, 208}}},
    // 5 * 2.6 is exactly 13 and must not truncate to 12.
    {"exact enlargement",
     {0, 100, 10, 106, 100, 100},
     {{99, 0, 8, 5}, {99, 5, 8, 5}},
     {{100, 0, 5, 5}, {100, 5, 5, 5}},
     {{43, 37, 13, 13}, {43, 50, 13, 13}}},
};

// Failures are tagged with the chart's name, so a mismatch tells which chart and which field.
void ExpectPlaces(const ChartPlaces& actual, const ChartPlaces& expected) {
  for (const auto& [a, e, chart] : {std::tuple{actual.customer, expected.customer, "customer"},
                                    std::tuple{actual.technical, expected.technical, "technical"}}) {
    EXPECT_EQ(a.left, e.left) << chart;
    EXPECT_EQ(a.top, e.top) << chart;
    EXPECT_EQ(a.width, e.width) << chart;
    EXPECT_EQ(a.height, e.height) << chart;
  }
}

// The nested traces make every failure report both the case name and the view.
TEST(ChartGeometry, PlacesBothChartsInEveryView) {
  for (const auto& c : kPlaceCases) {
    SCOPED_TRACE(c.name);
    {
      SCOPED_TRACE("start-up");
      ExpectPlaces(placeCharts(c.frame, ChartView::StartUp), c.startUp);
    }
    {
      SCOPED_TRACE("small");
      ExpectPlaces(placeCharts(c.frame, ChartView::Small), c.small);
    }
    {
      SCOPED_TRACE("enlarged");
      ExpectPlaces(placeCharts(c.frame, ChartView::Enlarged), c.enlarged);
    }
  }
}

// Fixes the start-up-to-small step as a rule across all cases, so a change that moves one view
// alone fails here even if both tables were edited.
TEST(ChartGeometry, ZoomingOutLandsOnePixelRightAndThreeNarrowerThanStartUp) {
  for (const auto& c : kPlaceCases) {
    SCOPED_TRACE(c.name);
    const ChartPlaces startUp = placeCharts(c.frame, ChartView::StartUp);
    const ChartPlaces small = placeCharts(c.frame, ChartView::Small);
    for (const auto& [before, after] :
         {std::pair{startUp.customer, small.customer}, std::pair{startUp.technical, small.technical}}) {
      EXPECT_EQ(after.left, before.left + 1);
      EXPECT_EQ(after.width, before.width - 3);
      EXPECT_EQ(after.top, before.top);
      EXPECT_EQ(after.height, before.height);
    }
  }
}

// Start-up and small share the same font sizes; only the enlarged view has its own.
TEST(ChartGeometry, FontSizesGrowOnlyWhenEnlarged) {
  EXPECT_EQ(chartFonts(ChartView::StartUp), (ChartFontSizes{8, 7}));
  EXPECT_EQ(chartFonts(ChartView::Small), (ChartFontSizes{8, 7}));
  EXPECT_EQ(chartFonts(ChartView::Enlarged), (ChartFontSizes{13, 11}));
}

}  // namespace
}  // namespace vlq
