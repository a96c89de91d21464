#pragma once
// The Ranking robustness window: the verdict, the table of ranks and, beside
// it, one chart row per requirement (a bar for the relative weight, a whisker
// for the rank range). It shows what the workbench holds and is refilled
// after every recalculation, once the edit is painted.

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "analysis/RankingRobustness.h"
#include "ui/FollowedWindow.h"

namespace vlq::ui {

// The chart beside the table; its rows line up with the table's rows.
class RobustnessChart : public QWidget {
  Q_OBJECT

 public:
  explicit RobustnessChart(QWidget* parent);
  // `firstRowTop`: where the table's first row starts; the legend texts are
  // the table's column headings, so the chart needs no words of its own.
  void fill(const RankingRobustness& result, const RobustnessSection& section, int firstRowTop, int rowHeight);

  // Where row `index` draws its bar and its whisker (for tests).
  QRect barRect(int index) const;
  QRect whiskerRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int rankX(int rank) const;
  int weightPanelWidth() const { return width() * 2 / 5; }

  RankingRobustness result_;
  QString weightTitle_;
  QString rangeTitle_;
  QString rankLegend_;
  QString otherScaleLegend_;
  int firstRowTop_ = 0;
  int rowHeight_ = 20;
  int lastRank_ = 1;
  double heaviest_ = 0;
};

class RobustnessWindow : public FollowedWindow {
  Q_OBJECT

 public:
  explicit RobustnessWindow(QWidget* owner);
  void fill(const RobustnessView& view, const QString& face);
  // Runs `refill` at the next turn of the event loop, after the paint of
  // whatever is waiting to be painted; a later call before then replaces it.
  void refillAfterPaint(std::function<void()> refill);

  QLabel& verdict() { return *verdict_; }
  QTableWidget& table() { return *table_; }
  RobustnessChart& chart() { return *chart_; }
  QLabel& note() { return *note_; }

 protected:
  bool event(QEvent* event) override;

 private:
  QLabel* verdict_;
  QTableWidget* table_;
  RobustnessChart* chart_;
  QLabel* note_;
  std::function<void()> refill_;  // empty when none is waiting
};

}  // namespace vlq::ui
