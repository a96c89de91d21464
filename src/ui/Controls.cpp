/*
 * Builds two small visual pieces for the main window: a grey separator line coloured through its
 * palette, and an hourglass pixmap painted on a transparent square of MainLayout::kBusySize.
 */
#include "ui/Controls.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "app/MainLayout.h"

namespace vlq::ui {

QFrame* makeLine(QWidget* parent, bool horizontal) {
  auto* line = new QFrame(parent);
  line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  // A palette, not a style sheet: a sheet per line costs a style of its own at start-up.
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, QColor(0xA0, 0xA0, 0xA0));
  line->setPalette(palette);
  return line;
}

QPixmap busyPixmap() {
  QPixmap pixmap(MainLayout::kBusySize, MainLayout::kBusySize);
  // A new QPixmap holds undefined pixels, so it is cleared first; the corners outside the circle
  // stay see-through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 255, 255, 230));
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
  p.drawEllipse(2, 2, 46, 46);
  // Two triangles that meet at (25,25): the top one runs from the upper edge down to the centre,
  // and the bottom one runs from the centre down to the lower edge.
  const QPolygon glass(
      {QPoint(15, 12), QPoint(35, 12), QPoint(25, 25), QPoint(35, 38), QPoint(15, 38), QPoint(25, 25)});
  p.setBrush(QColor(0xE0, 0xB0, 0x40));
  p.drawPolygon(glass);
  return pixmap;
}

}  // namespace vlq::ui
