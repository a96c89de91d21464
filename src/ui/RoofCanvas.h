#pragma once
// The roof over the technical requirements: 40 guide lines drawn on the
// canvas and one small child widget for each of the 190 correlation marks.

#include <QWidget>
#include <array>

#include "roof/Roof.h"
#include "roof/RoofGeometry.h"

namespace vlq::ui {

// A correlation mark as the roof shows it: a block of this colour
// (transparent without correlation). The report draws its roof and legend with it.
QColor correlationMarkColour(CorrelationState state);

class CorrelationMarkWidget : public QWidget {
  Q_OBJECT

 public:
  CorrelationMarkWidget(int mark, QWidget* parent);
  int mark() const { return mark_; }
  void setState(CorrelationState state);
  CorrelationState state() const { return state_; }

 signals:
  void leftPressed(int mark);
  void rightPressed(int mark);
  void rightReleased(int mark);
  void mouseMoved(int mark);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int mark_;
  CorrelationState state_ = CorrelationState::None;
};

class RoofCanvas : public QWidget {
  Q_OBJECT

 public:
  RoofCanvas(int unitWidth, QWidget* parent);
  CorrelationMarkWidget& mark(int m) { return *marks_[m]; }
  const RoofGeometry& roofGeometry() const { return geometry_; }

 signals:
  // Right button released over the canvas itself, not over a mark.
  void rightReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  RoofGeometry geometry_;
  std::array<CorrelationMarkWidget*, kMarkCount + 1> marks_{};
};

}  // namespace vlq::ui
