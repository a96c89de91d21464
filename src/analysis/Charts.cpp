/*
 * Fills the two evaluation charts from the workbench's sheet and labels, and switches their view.
 * feedChartPoints writes each chart's title and four points, then asks for a chart refresh.
 * FeedCharts first copies the View menu's chart flag into the workbench. The double-click handler
 * flips the shared view, and the mouse-move handler shows a hint naming the opposite zoom.
 */
#include "analysis/Charts.h"

#include "app/Workbench.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

void feedChartPoints(Workbench& bench) {
  const Sheet& sheet = bench.sheet;
  const auto& labels = bench.labels;
  Chart& customer = bench.charts[Workbench::kCustomerChart];
  Chart& technical = bench.charts[Workbench::kTechnicalChart];
  customer.title = sheet.text(kTechRelativeRow, kEvaluationColumn);
  // The technical title joins two label captions, with a space between them only in English.
  technical.title =
      labels[kTechnicalTitleLabel].caption() + (bench.isEnglish() ? " " : "") + labels[kEvaluationTitleLabel].caption();
  for (int k = 0; k < 3; ++k) {
    const std::string& name = sheet.text(kFirstTechRatingRow + k, kTextColumn);
    customer.points[k] = {name, sheet.number(kSatisfactionRow, satisfactionColumn(k + 1))};
    technical.points[k] = {name, sheet.number(kFirstTechRatingRow + k, kEvaluationColumn)};
  }
  // The fourth point of each chart is its target row rather than a fourth requirement.
  customer.points[3] = {labels[kCustomerTargetLabel].caption(), sheet.number(kSatisfactionRow, satisfactionColumn(4))};
  technical.points[3] = {sheet.text(kDesignTargetRow, kTextColumn), sheet.number(kDesignTargetRow, kEvaluationColumn)};
  bench.refresh(kRefreshCharts);
}

void FeedCharts(Workbench& bench) {
  bench.chartsVisible = bench.menus.showChart;
  feedChartPoints(bench);
}

void OnChartDoubleClicked(Workbench& bench) {
  // Enlarged always returns to Small, never to StartUp.
  bench.chartView = bench.chartView == ChartView::Enlarged ? ChartView::Small : ChartView::Enlarged;
  bench.refresh(kRefreshCharts);
}

void OnChartMouseMove(Workbench& bench, int chart) {
  bench.shell().setHint(HintTarget{HintTarget::Chart, chart},
                        bench.tr(bench.chartView == ChartView::Enlarged ? TextId::ChartZoomOut : TextId::ChartZoomIn));
}

}  // namespace vlq
