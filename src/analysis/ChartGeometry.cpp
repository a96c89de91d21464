#include "analysis/ChartGeometry.h"

namespace vlq {
namespace {

// Integer arithmetic throughout truncates toward zero, as every chart
// coordinate must; only the enlargement goes through a double.
constexpr double kEnlargement = 2.6;

int enlarge(int length) { return static_cast<int>(length * kEnlargement); }

}  // namespace

ChartPlaces placeCharts(const ChartFrame& f, ChartView view) {
  const int canvasRight = f.canvasLeft + f.canvasWidth;
  const int halfCanvas = f.canvasHeight / 2;
  ChartRect customer;
  switch (view) {
    case ChartView::StartUp:
      customer = {canvasRight - 1, 0, f.gridWidth - canvasRight + 2, halfCanvas};
      break;
    case ChartView::Small:
      customer = {canvasRight, 0, f.gridWidth - canvasRight - 1, halfCanvas};
      break;
    case ChartView::Enlarged: {
      // Size first: the place centres that size on the screen, the customer
      // chart just above the middle line and the technical one just below.
      customer.width = enlarge(f.gridWidth - canvasRight - 1);
      customer.height = enlarge(halfCanvas);
      customer.left = (f.screenWidth - customer.width) / 2;
      customer.top = f.screenHeight / 2 - customer.height;
      ChartRect technical = customer;
      technical.top = f.screenHeight / 2;
      return {customer, technical};
    }
  }
  ChartRect technical = customer;
  technical.top = halfCanvas;
  return {customer, technical};
}

ChartFontSizes chartFonts(ChartView view) {
  return view == ChartView::Enlarged ? ChartFontSizes{13, 11} : ChartFontSizes{8, 7};
}

}  // namespace vlq
