#pragma once
// The roof over the technical requirements: 40 guide lines drawn on the
// canvas and one small child widget for each of the 190 correlation marks.
// The marks take the keyboard by a click or from the main window (F6), not by
// Tab, so Tab passes over the roof; their keys are handled by the canvas.

#include <QWidget>
#include <array>

#include "roof/Correlations.h"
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
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int mark_;
  CorrelationState state_ = CorrelationState::None;
};

class RoofCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit RoofCanvas(QWidget* parent);
  // Lays the canvas and its marks out for the sheet's column width at `zoomPercent`.
  void setGeometryFor(int unitWidth, int zoomPercent);
  CorrelationMarkWidget& mark(int m) { return *marks_[m]; }
  const RoofGeometry& roofGeometry() const { return geometry_; }

  // The frame around the mark that has the keyboard, outside its rectangle.
  static QRect focusFrame(const QRect& markRect) { return markRect.adjusted(-3, -3, 3, 3); }
  // A mark's press without the mouse: Space, or a screen reader's press action.
  void activate(int mark) { emit markActivated(mark); }
  // Called by a mark when it gets or loses the keyboard.
  void markFocusChanged(int mark, bool focused);

 signals:
  // Right button released over the canvas itself, not over a mark.
  void rightReleased();
  void markFocused(int mark);
  void markStepped(int mark, vlq::RoofStep step);
  void markActivated(int mark);
  // Escape on a mark: the keyboard goes back to the sheet.
  void leaveRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  RoofGeometry geometry_{0};
  std::array<CorrelationMarkWidget*, kMarkCount + 1> marks_{};
};

}  // namespace vlq::ui
