/*
 * Draws one caption label turned a quarter turn, so its text reads bottom to top. It keeps a
 * fitted copy of the caption for the current font and size, and turns mouse events into signals
 * that carry the label's number. Each setter that can change the fitted text calls fitCaption
 * before update, and resize and font-change events refit too. So shown_, shownFont_ and the
 * tooltip follow each change of caption, font or size.
 */
#include "ui/CaptionLabelWidget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "app/CaptionLabel.h"
#include "app/Workbench.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

constexpr int kMargin = 2;
}  // namespace

CaptionLabelWidget::CaptionLabelWidget(int number, QWidget* parent) : QWidget(parent), number_(number) {
  QFont labelFont = font();
  labelFont.setPixelSize(kDefaultPixelSize);
  setFont(labelFont);
  // Mouse tracking makes mouseMoved fire on moves even when no button is held.
  setMouseTracking(true);
  // The right button pops up the main window's Edit menu instead.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // paintEvent fills the whole rectangle every time, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitCaption();
}

void CaptionLabelWidget::setCaption(const QString& caption) {
  // An unchanged caption returns early, skipping the refit and the repaint.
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
  // Comparing the resolved families skips the refit when the face would not change the font.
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
  // A label with no gradient clears gradientMiddle_, and the outer colour falls back to
  // kGradientOuter.
  setGradient(label.gradient ? std::optional<QColor>(toQColor(*label.gradient)) : std::nullopt);
}

QRectF CaptionLabelWidget::textArea() const {
  // Width and height are swapped, because after the paint rotation the label's height is the line
  // length. For example, a 30 x 200 label gives a 196 x 26 text area.
  return QRectF(kMargin, kMargin, height() - 2 * kMargin, width() - 2 * kMargin);
}

void CaptionLabelWidget::fitCaption() {
  const QRectF area = textArea();
  // isNameLabel chooses between ending the text with an ellipsis and shrinking the font until the
  // caption fits.
  FittedCaption fitted = vlq::ui::fitCaption(caption_, font(), area.size(), isNameLabel(number_));
  shown_ = fitted.text;
  shownFont_ = fitted.font;
  elided_ = fitted.elided;
  // The tooltip carries the full caption only when the caption was cut.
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
    // The gradient runs horizontally: the outer colour at both edges, the middle colour at half
    // the width.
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
  // A rotated point (x, y) lands at (y, height - x), so x grows upwards from the bottom edge.
  painter.rotate(-90);
  painter.setPen(text_);
  painter.setFont(shownFont_);
  QTextOption option(Qt::AlignCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  painter.drawText(textArea(), shown_, option);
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
    // A double-click with any other button is handled as a press, so a quick second right click
    // still emits rightPressed.
    mousePressEvent(event);
  }
}

void CaptionLabelWidget::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(number_);
  event->accept();
}

}  // namespace vlq::ui
