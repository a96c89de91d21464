#include "ui/RoofCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace vlq::ui {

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
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
}

void CorrelationMarkWidget::setState(CorrelationState state) {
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

RoofCanvas::RoofCanvas(int unitWidth, QWidget* parent) : QWidget(parent), geometry_(unitWidth) {
  setCursor(Qt::ForbiddenCursor);
  for (int m = 1; m <= kMarkCount; ++m) {
    auto* mark = new CorrelationMarkWidget(m, this);
    const Rect r = geometry_.markRect(m);
    mark->setGeometry(r.left, r.top, r.width, r.height);
    marks_[m] = mark;
  }
}

void RoofCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
  for (int n = 1; n <= RoofGeometry::kLineCount; ++n) {
    const LineSegment line = geometry_.guideLine(n);
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
}

void RoofCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightReleased();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace vlq::ui
