#include "ui/CaptionLabelWidget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "app/CaptionLabel.h"
#include "app/Workbench.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

constexpr int kMargin = 2;
// A caption of the program's own still shows whole down to this size.
constexpr int kSmallestPixels = 6;

QTextOption captionOption(QTextOption::WrapMode wrap) {
  QTextOption option(Qt::AlignCenter);
  option.setWrapMode(wrap);
  return option;
}

// The lines `text` breaks into at `lineLength`, or none when one is wider.
QStringList wrappedLines(const QString& text, const QFont& font, qreal lineLength, QTextOption::WrapMode wrap) {
  QTextLayout layout(text, font);
  layout.setTextOption(captionOption(wrap));
  layout.beginLayout();
  QStringList lines;
  bool fits = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineLength);
    fits = fits && line.naturalTextWidth() <= lineLength;
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return fits ? lines : QStringList();
}

qreal linesHeight(const QFont& font, qsizetype lines) { return QFontMetricsF(font).lineSpacing() * lines; }

}  // namespace

CaptionLabelWidget::CaptionLabelWidget(int number, QWidget* parent) : QWidget(parent), number_(number) {
  QFont labelFont = font();
  labelFont.setPixelSize(kDefaultPixelSize);
  setFont(labelFont);
  setMouseTracking(true);
  // The right button pops up the main window's Edit menu instead.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitCaption();
}

void CaptionLabelWidget::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // Screen readers read the whole caption, also where the label cuts it.
  setAccessibleName(caption_);
  fitCaption();
  update();
}

void CaptionLabelWidget::setColours(const QColor& text, const QColor& background) {
  if (text == text_ && background == background_) return;
  text_ = text;
  background_ = background;
  update();
}

void CaptionLabelWidget::setGradient(std::optional<QColor> middle, const QColor& outer) {
  if (middle == gradientMiddle_ && outer == gradientOuter_) return;
  gradientMiddle_ = middle;
  gradientOuter_ = outer;
  update();
}

void CaptionLabelWidget::setFontFace(const QString& face) {
  if (font().families() == faceFamilies(face)) return;
  QFont labelFont = font();
  setFace(labelFont, face);
  setFont(labelFont);
  fitCaption();
  update();
}

void CaptionLabelWidget::setFontPixelSize(int pixels) {
  QFont labelFont = font();
  labelFont.setPixelSize(pixels);
  setFont(labelFont);
  fitCaption();
  update();
}

void CaptionLabelWidget::setFontPointSize(qreal points) {
  QFont labelFont = font();
  labelFont.setPointSizeF(points);
  setFont(labelFont);
  fitCaption();
  update();
}

void CaptionLabelWidget::showLabel(const CaptionLabel& label) {
  setCaption(toQt(label.caption()));
  setColours(toQColor(label.textColour), toQColor(label.background));
  setGradient(label.gradient ? std::optional<QColor>(toQColor(*label.gradient)) : std::nullopt);
}

QRectF CaptionLabelWidget::textArea() const {
  return QRectF(kMargin, kMargin, height() - 2 * kMargin, width() - 2 * kMargin);
}

void CaptionLabelWidget::fitCaption() {
  const QRectF area = textArea();
  shownFont_ = font();
  shown_ = caption_;
  elided_ = false;
  if (!caption_.isEmpty() && area.width() > 0 && area.height() > 0) {
    if (isNameLabel(number_)) {
      // A name keeps the size of the other names; what does not fit is cut.
      const QStringList lines =
          wrappedLines(caption_, shownFont_, area.width(), QTextOption::WrapAtWordBoundaryOrAnywhere);
      const qreal spacing = QFontMetricsF(shownFont_).lineSpacing();
      const auto room = std::max<qsizetype>(1, static_cast<qsizetype>((area.height() + 0.5) / spacing));
      if (lines.size() > room) {
        QStringList kept = lines.mid(0, room - 1);
        const QString rest = QStringList(lines.mid(room - 1)).join(QString()).trimmed() + QChar(0x2026);
        kept << QFontMetricsF(shownFont_).elidedText(rest, Qt::ElideRight, area.width());
        for (QString& line : kept) line = line.trimmed();
        shown_ = kept.join(QChar::LineSeparator);
        elided_ = true;
      }
    } else {
      // The program's own caption: smaller until it fits, no word broken.
      int pixels = shownFont_.pixelSize() > 0 ? shownFont_.pixelSize() : QFontInfo(shownFont_).pixelSize();
      for (; pixels > kSmallestPixels; --pixels) {
        shownFont_.setPixelSize(pixels);
        const QStringList lines = wrappedLines(caption_, shownFont_, area.width(), QTextOption::WordWrap);
        if (!lines.isEmpty() && linesHeight(shownFont_, lines.size()) <= area.height()) break;
      }
    }
  }
  setToolTip(elided_ ? caption_ : QString());
}

void CaptionLabelWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitCaption();
}

void CaptionLabelWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitCaption();
}

void CaptionLabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (gradientMiddle_) {
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, gradientOuter_);
    gradient.setColorAt(0.5, *gradientMiddle_);
    gradient.setColorAt(1, gradientOuter_);
    painter.fillRect(rect(), gradient);
  } else {
    painter.fillRect(rect(), background_);
  }

  // Turned a quarter to the left, the label's height becomes the line length
  // and its width the room for the wrapped lines.
  painter.translate(0, height());
  painter.rotate(-90);
  painter.setPen(text_);
  painter.setFont(shownFont_);
  painter.drawText(textArea(), shown_, captionOption(QTextOption::WrapAtWordBoundaryOrAnywhere));
}

void CaptionLabelWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftPressed(number_);
  if (event->button() == Qt::RightButton) emit rightPressed(number_, event->globalPosition().toPoint());
  event->accept();
}

void CaptionLabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit doubleClicked(number_);
    event->accept();
  } else {
    mousePressEvent(event);
  }
}

void CaptionLabelWidget::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(number_);
  event->accept();
}

}  // namespace vlq::ui
