#pragma once
// One evaluation chart: a title and four named values drawn as a small line
// chart. It only shows what it is given; the view changes (place, fonts,
// stacking order) are made by whoever owns the two charts.

#include <QFont>
#include <QString>
#include <QWidget>

#include "app/Workbench.h"

namespace vlq::ui {

class EvaluationChart : public QWidget {
  Q_OBJECT

 public:
  explicit EvaluationChart(QWidget* parent = nullptr);

  // Title and the four points; also the accessible name and description.
  void setChart(const vlq::Chart& chart);
  const vlq::Chart& chart() const { return chart_; }

  // Point sizes of the title and of the axis texts (names, values, ticks).
  void setFonts(const QString& face, double titleSize, double axisSize);
  const QFont& titleFont() const { return titleFont_; }
  const QFont& axisFont() const { return axisFont_; }

  // The enlarged view turns the grid on and puts the plot on a grey ground.
  void setEnlarged(bool enlarged);
  bool isEnlarged() const { return enlarged_; }

  QSize sizeHint() const override;

 signals:
  void doubleClicked();
  void mouseMoved();
  void rightButtonReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void updateAccessibleTexts();

  vlq::Chart chart_;
  QFont titleFont_;
  QFont axisFont_;
  bool enlarged_ = false;
};

}  // namespace vlq::ui
