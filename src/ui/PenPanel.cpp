#include "ui/PenPanel.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "app/MainLayout.h"
#include "app/Workbench.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// A legend: its text on white, then a band that glows in the pen's colour.
// The band starts where the text ends, so a longer text (English) never runs
// into it; it only gets shorter.
class PenLegend : public QLabel {
 public:
  PenLegend(const QColor& colour, QWidget* parent) : QLabel(parent), colour_(colour) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
  }

  // Where the band begins, in the legend's own coordinates.
  int bandLeft() const { return contentsRect().left() + fontMetrics().horizontalAdvance(text()) + kGap; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter painter(this);
      painter.fillRect(rect(), Qt::white);
      const QRect band(bandLeft(), 0, width() - bandLeft(), height());
      if (band.width() > 0) {
        QLinearGradient gradient(band.topLeft(), band.topRight());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.5, colour_);
        gradient.setColorAt(1, Qt::white);
        painter.fillRect(band, gradient);
      }
    }
    QLabel::paintEvent(event);
  }

 private:
  static constexpr int kGap = 4;
  QColor colour_;
};

}  // namespace

PenPanel::PenPanel(QWidget* parent) : QObject(parent) {
  const QColor swatch[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor()};
  const QColor legend[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor(0xC0, 0xC0, 0xC0)};
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = new QCheckBox(parent);
    connect(boxes_[i], &QCheckBox::clicked, this, [this, i](bool checked) { emit clicked(i + 1, checked); });
    swatches_[i] = new QFrame(parent);  // a decoration to screen readers; the box carries the name
    swatches_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = swatches_[i]->palette();
    palette.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    if (swatch[i].isValid()) {
      palette.setColor(QPalette::Window, swatch[i]);
      swatches_[i]->setAutoFillBackground(true);
    }
    swatches_[i]->setPalette(palette);
    legends_[i] = new PenLegend(legend[i], parent);
  }
}

void PenPanel::place(const MainLayout& l) {
  const auto scaled = [&](int pixels) { return std::max(1, (pixels * l.zoomPercent + 50) / 100); };
  // The box's mark keeps the style's size; the swatch and the legend make room for it.
  const int boxLeft = scaled(10);
  const int swatchLeft = std::max(scaled(32), boxLeft + 16);
  const int legendLeft = std::max(scaled(45), swatchLeft + scaled(13));
  for (int i = 0; i < 3; ++i) {
    const int top = l.penRowTop[i];
    boxes_[i]->setGeometry(boxLeft, top + l.swatchHeight / 2 - 10, 13, 20);
    swatches_[i]->setGeometry(swatchLeft, top, legendLeft - swatchLeft, l.swatchHeight);
    legends_[i]->setGeometry(legendLeft, top, scaled(150), l.swatchHeight);
  }
  fontScale_ = l.fontScale;  // showPens() sizes the legends with it
}

void PenPanel::showLanguage(const Workbench& b) {
  const TextId legends[] = {TextId::PenPositive, TextId::PenNegative, TextId::PenClear};
  for (int i = 0; i < 3; ++i) {
    const QString legend = toQt(b.tr(legends[i]));
    legends_[i]->setText(legend);
    boxes_[i]->setAccessibleName(legend.trimmed());
  }
}

void PenPanel::showPens(const Workbench& b) {
  const QString face = toQt(b.tr(TextId::UiFace));
  for (int box = 1; box <= 3; ++box) {
    const bool chosen = b.roof.IsChecked(box);
    boxes_[box - 1]->setChecked(chosen);
    QFont font = uiFont(face);
    font.setPixelSize(std::max(1, qRound((chosen ? kChosenPixelSize : kPixelSize) * fontScale_)));
    if (legends_[box - 1]->font() != font) legends_[box - 1]->setFont(font);
  }
}

}  // namespace vlq::ui
