/*
 * Draws a canvas of grey guide lines from RoofGeometry, with one child CorrelationMarkWidget per
 * mark laid over it at the rectangle the geometry gives. Each mark paints its correlation colour
 * and turns mouse presses, releases and moves into signals carrying its mark number. Focus changes
 * on a mark are handed to the parent canvas, which repaints the area around that mark and emits
 * markFocused. Keys on a focused mark reach the canvas. There arrows become markStepped, Space
 * becomes markActivated and Escape becomes leaveRequested.
 */
#include "ui/RoofCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vlq::ui {

// Positive is navy and Negative orange; None falls through to transparent.
QColor correlationMarkColour(CorrelationState state) {
  switch (state) {
    case CorrelationState::Positive:
      return QColor(0x00, 0x00, 0x80);
    case CorrelationState::Negative:
      return QColor(0xC0, 0x60, 0x00);
    case CorrelationState::None:
      break;
  }
  return Qt::transparent;
}

CorrelationMarkWidget::CorrelationMarkWidget(int mark, QWidget* parent) : QWidget(parent), mark_(mark) {
  // Mouse tracking makes mouseMoved fire with no button held. With no system background, a mark in
  // the None state shows what lies beneath it.
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::ClickFocus);
}

void CorrelationMarkWidget::setState(CorrelationState state) {
  // Repaints only when the state really changes.
  if (state == state_) return;
  state_ = state;
  update();
}

void CorrelationMarkWidget::paintEvent(QPaintEvent*) {
  // A mark without correlation lets the canvas and its lines show through.
  if (state_ == CorrelationState::None) return;
  QPainter(this).fillRect(rect(), correlationMarkColour(state_));
}

void CorrelationMarkWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftPressed(mark_);
  if (event->button() == Qt::RightButton) emit rightPressed(mark_);
  // Accepting keeps mouse events from passing on to the canvas.
  event->accept();
}

void CorrelationMarkWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightReleased(mark_);
  event->accept();
}

void CorrelationMarkWidget::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(mark_);
  event->accept();
}

void CorrelationMarkWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The cast guards against a parent other than a RoofCanvas; only then is the canvas told.
  if (auto* canvas = qobject_cast<RoofCanvas*>(parentWidget())) canvas->markFocusChanged(mark_, true);
}

void CorrelationMarkWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (auto* canvas = qobject_cast<RoofCanvas*>(parentWidget())) canvas->markFocusChanged(mark_, false);
}

RoofCanvas::RoofCanvas(QWidget* parent) : QWidget(parent) {
  // Between marks the canvas shows a forbidden cursor; over a mark it is a cross.
  setCursor(Qt::ForbiddenCursor);
  for (int m = 1; m <= kMarkCount; ++m) marks_[m] = new CorrelationMarkWidget(m, this);
}

void RoofCanvas::setGeometryFor(int unitWidth, int zoomPercent) {
  // Replaces the geometry for the new unit width and zoom, then moves every mark to its new
  // rectangle.
  geometry_ = RoofGeometry(unitWidth, zoomPercent);
  for (int m = 1; m <= kMarkCount; ++m) {
    const Rect r = geometry_.markRect(m);
    marks_[m]->setGeometry(r.left, r.top, r.width, r.height);
  }
  update();
}

void RoofCanvas::markFocusChanged(int mark, bool focused) {
  // Repaints just the frame around the mark, drawing it on focus-in and erasing it on focus-out.
  update(focusFrame(marks_[mark]->geometry()));
  if (focused) emit markFocused(mark);
}

void RoofCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
  for (int n = 1; n <= RoofGeometry::kLineCount; ++n) {
    const LineSegment line = geometry_.guideLine(n);
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  // Black around white around the mark: one of the two stands out on any
  // theme's background, and the mark's own colour is left as it is.
  const auto* focused = qobject_cast<const CorrelationMarkWidget*>(QApplication::focusWidget());
  // A frame is drawn only while focus is on one of this canvas's own marks.
  if (!focused || focused->parentWidget() != this) return;
  const QRect frame = focusFrame(focused->geometry());
  painter.setPen(QPen(Qt::black, 1));
  // With a 1 px pen, drawRect covers width + 1, so the -1 and -2 adjustments keep the black and
  // white rectangles inside the frame.
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(frame.adjusted(1, 1, -2, -2));
}

void RoofCanvas::keyPressEvent(QKeyEvent* event) {
  // A mark leaves its keys to the canvas.
  const auto* focused = qobject_cast<const CorrelationMarkWidget*>(QApplication::focusWidget());
  // Keys with any modifier other than the keypad one pass on, so shortcuts still reach the
  // ancestors.
  if (!focused || focused->parentWidget() != this || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int mark = focused->mark();
  switch (event->key()) {
    case Qt::Key_Left:
      emit markStepped(mark, RoofStep::Left);
      break;
    case Qt::Key_Right:
      emit markStepped(mark, RoofStep::Right);
      break;
    case Qt::Key_Up:
      emit markStepped(mark, RoofStep::Up);
      break;
    case Qt::Key_Down:
      emit markStepped(mark, RoofStep::Down);
      break;
    case Qt::Key_Space:
      // Auto-repeat is ignored, so holding Space activates the mark once.
      if (!event->isAutoRepeat()) emit markActivated(mark);
      break;
    case Qt::Key_Escape:
      emit leaveRequested();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void RoofCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // A right-button release over the canvas itself, not on a mark, is signalled with no mark
  // number.
  if (event->button() == Qt::RightButton) emit rightReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace vlq::ui
