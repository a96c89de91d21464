/*
 * Draws the toolbar's pictures as QPainter paths on a kToolbarIconSize grid rather than loading
 * image files. toolbarIcon() picks a picture by button constant through drawButton(), and
 * overflowIcon() wraps the overflow chevrons. Each QIcon holds a DrawnIcon engine, which renders a
 * pixmap the first time a size, device scale and enabled or disabled look is asked for and then
 * caches it, using kEnabled or kDisabled as the inks.
 */
#include "ui/ToolbarIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <utility>
#include <vector>

#include "app/Workbench.h"

namespace vlq::ui {

namespace {

// The colours one picture is drawn with. The disabled set has no hue and
// little contrast.
struct Inks {
  // Strokes every outline and fills the floppy's shutter.
  QColor outline;
  QColor paper;   // page, label
  QColor accent;  // the plus of New, the arrows
  QColor edge;    // round the arrows
  // The open folder's back is drawn in a darker shade of this and its flap in the plain shade.
  QColor folder;
  QColor disk;
};

// Given in field order: outline, paper, accent, edge, folder, disk.
const Inks kEnabled{QColor(0x33, 0x33, 0x33), QColor(0xFF, 0xFF, 0xFF), QColor(0x1E, 0x9E, 0x3C),
                    QColor(0x13, 0x63, 0x26), QColor(0xF2, 0xB8, 0x3C), QColor(0x2F, 0x6F, 0xC8)};
const Inks kDisabled{QColor(0xAA, 0xAA, 0xAA), QColor(0xF2, 0xF2, 0xF2), QColor(0xC4, 0xC4, 0xC4),
                     QColor(0xAA, 0xAA, 0xAA), QColor(0xDD, 0xDD, 0xDD), QColor(0xCC, 0xCC, 0xCC)};

void drawNew(QPainter& p, const Inks& ink) {
  QPainterPath page;
  // Half-unit coordinates centre the 1-unit pens on pixels at the design size, so the lines are
  // not smeared over two pixels.
  page.moveTo(3.5, 1.5);
  page.lineTo(10.5, 1.5);
  page.lineTo(14.5, 5.5);
  page.lineTo(14.5, 16.5);
  page.lineTo(3.5, 16.5);
  page.closeSubpath();
  p.setPen(QPen(ink.outline, 1));
  p.setBrush(ink.paper);
  p.drawPath(page);
  p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 5.5), QPointF(14.5, 5.5)}));
  // A plus in the lower right corner: a new page.
  p.setPen(Qt::NoPen);
  p.setBrush(ink.accent);
  p.drawEllipse(QPointF(13, 13), 4.5, 4.5);
  p.setBrush(ink.paper);
  // Two paper bars 1.6 units thick cross at the circle's centre: 12.2 + 0.8 = 13.
  p.drawRect(QRectF(12.2, 10.2, 1.6, 5.6));
  p.drawRect(QRectF(10.2, 12.2, 5.6, 1.6));
}

void drawOpen(QPainter& p, const Inks& ink) {
  p.setPen(QPen(ink.outline, 1));
  p.setBrush(ink.folder.darker(115));
  QPainterPath back;
  back.moveTo(1.5, 3.5);
  back.lineTo(6.5, 3.5);
  back.lineTo(8.0, 5.5);
  back.lineTo(14.5, 5.5);
  back.lineTo(14.5, 15.5);
  back.lineTo(1.5, 15.5);
  back.closeSubpath();
  // The back is painted first so the flap covers its lower part.
  p.drawPath(back);
  // The open flap, leaning forward.
  p.setBrush(ink.folder);
  // The flap reaches x = 17, past the back's right edge at 14.5, which makes it lean forward.
  p.drawPolygon(QPolygonF({QPointF(1.5, 15.5), QPointF(4.5, 8.5), QPointF(17.0, 8.5), QPointF(14.5, 15.5)}));
}

void drawSave(QPainter& p, const Inks& ink) {
  p.setPen(QPen(ink.outline, 1));
  p.setBrush(ink.disk);
  QPainterPath disk;
  disk.moveTo(2.5, 2.5);
  disk.lineTo(13.5, 2.5);
  disk.lineTo(15.5, 4.5);
  disk.lineTo(15.5, 15.5);
  disk.lineTo(2.5, 15.5);
  disk.closeSubpath();
  p.drawPath(disk);
  p.setBrush(ink.paper);
  p.drawRect(QRectF(4.5, 2.5, 9, 5));  // label
  p.setPen(Qt::NoPen);
  p.setBrush(ink.outline);
  p.drawRect(QRectF(5.5, 10.5, 7, 5));  // shutter
  p.setBrush(ink.paper);
  p.drawRect(QRectF(10.0, 11.5, 1.5, 3));  // its window
}

// A curved arrow turning right (redo) or, mirrored, left (undo).
void drawTurn(QPainter& p, const Inks& ink, bool right) {
  if (!right) {
    // Mirrors about the vertical centre line: x becomes kToolbarIconSize − x.
    p.translate(kToolbarIconSize, 0);
    p.scale(-1, 1);
  }
  QPainterPath arc;
  arc.moveTo(4, 15);
  arc.cubicTo(1, 8, 6, 4.5, 12, 6.5);
  // A wide stroke in the edge ink, with a narrower accent stroke over it, leaves a rim of (4.2 −
  // 2.4) / 2 = 0.9 units on each side.
  p.setPen(QPen(ink.edge, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.setPen(QPen(ink.accent, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arc);
  p.setPen(QPen(ink.edge, 1));
  p.setBrush(ink.accent);
  p.drawPolygon(QPolygonF({QPointF(10.5, 1.5), QPointF(17, 7.5), QPointF(10.5, 12)}));
}

// An unknown button number draws nothing and leaves a transparent pixmap.
void drawButton(QPainter& p, int button, const Inks& ink) {
  switch (button) {
    case kNewButton:
      drawNew(p, ink);
      break;
    case kOpenButton:
      drawOpen(p, ink);
      break;
    case kSaveButton:
      drawSave(p, ink);
      break;
    case kRedoButton:
      drawTurn(p, ink, true);
      break;
    case kUndoButton:
      drawTurn(p, ink, false);
      break;
    default:
      break;
  }
}

void drawOverflow(QPainter& p, const Inks& ink) {
  p.setPen(QPen(ink.outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Two chevrons, 5 units apart, each 4 units deep.
  for (qreal x : {4.5, 9.5}) p.drawPolyline(QPolygonF({QPointF(x, 5), QPointF(x + 4, 9), QPointF(x, 13)}));
}

// Draws a picture when it is first shown, at the size and in the mode asked
// for, and keeps it: drawing every mode at every scale up front cost each
// start some milliseconds for pictures mostly never shown.
class DrawnIcon : public QIconEngine {
 public:
  using Draw = void (*)(QPainter&, int, const Inks&);
  DrawnIcon(Draw draw, int picture) : draw_(draw), picture_(picture) {}

  // The clone shares the drawing function and picture but starts with an empty cache.
  QIconEngine* clone() const override { return new DrawnIcon(draw_, picture_); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // Draws at the device's pixel ratio, or at 1 when the painter has no device.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The scale is rounded to percent (1.25 gives 125); every mode but Disabled shares one pixmap,
    // and the state is ignored.
    const Key key{size.width(), size.height(), qRound(scale * 100), mode == QIcon::Disabled};
    for (const auto& [k, pixmap] : drawn_)
      if (k == key) return pixmap;
    // Allocated in device pixels with the ratio attached, so its logical size stays `size`: 18 ×
    // 18 at scale 2 gives 36 × 36 with ratio 2.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The pictures are designed on an 18-pixel grid.
    p.scale(qreal(size.width()) / kToolbarIconSize, qreal(size.height()) / kToolbarIconSize);
    draw_(p, picture_, key.disabled ? kDisabled : kEnabled);
    // The painter is ended before the pixmap is cached and returned, so the copies hold the
    // finished drawing.
    p.end();
    drawn_.emplace_back(key, pixmap);
    return pixmap;
  }

  // Only the design size is listed; other sizes are drawn on request.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(kToolbarIconSize, kToolbarIconSize)};
  }

 private:
  struct Key {
    int width, height, scalePercent;
    bool disabled;
    bool operator==(const Key&) const = default;
  };
  Draw draw_;
  int picture_;
  std::vector<std::pair<Key, QPixmap>> drawn_;
};

}  // namespace

QIcon overflowIcon() {
  // The lambda has no captures, so it converts to the Draw function pointer; the picture number
  // goes unused.
  return QIcon(new DrawnIcon([](QPainter& p, int, const Inks& ink) { drawOverflow(p, ink); }, 0));
}

QIcon toolbarIcon(int button) { return QIcon(new DrawnIcon(drawButton, button)); }

}  // namespace vlq::ui
