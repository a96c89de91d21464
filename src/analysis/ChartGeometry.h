#pragma once
// Places, sizes and font sizes of the two evaluation charts in their three
// views. Plain integers so that the layout can be checked without a display.

namespace vlq {

// What the chart places are computed from, in pixels.
struct ChartFrame {
  int canvasLeft = 0;  // roof canvas
  int canvasWidth = 0;
  int canvasHeight = 0;
  int gridWidth = 0;  // sheet grid
  int screenWidth = 0;
  int screenHeight = 0;
};

struct ChartRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ChartRect&) const = default;
};

// StartUp is the docked view the window opens with; Small is the docked view
// that zooming out restores, which differs from StartUp by a pixel or three.
enum class ChartView { StartUp, Small, Enlarged };

struct ChartPlaces {
  ChartRect customer;
  ChartRect technical;
  bool operator==(const ChartPlaces&) const = default;
};

ChartPlaces placeCharts(const ChartFrame& frame, ChartView view);

// Point sizes of a chart's two fonts: the title and the axis texts.
struct ChartFontSizes {
  int title = 0;
  int axis = 0;
  bool operator==(const ChartFontSizes&) const = default;
};

ChartFontSizes chartFonts(ChartView view);

}  // namespace vlq
