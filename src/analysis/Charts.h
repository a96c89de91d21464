#pragma once
// The two evaluation charts: what they show and how they answer the mouse.

namespace vlq {

class Workbench;

// Titles and points of both charts from the sheet and the labels.
void feedChartPoints(Workbench& bench);
// feedChartPoints, then both charts shown or hidden by View > Display chart.
void FeedCharts(Workbench& bench);
// A double click on either chart toggles both between the small and the enlarged view.
void OnChartDoubleClicked(Workbench& bench);
void OnChartMouseMove(Workbench& bench, int chart);

}  // namespace vlq
