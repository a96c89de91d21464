#include "ui/PenPanel.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>

#include "app/Workbench.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

PenPanel::PenPanel(QWidget* parent) : QObject(parent) {
  const QColor swatch[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor()};
  const QColor legend[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor(0xC0, 0xC0, 0xC0)};
  for (int i = 0; i < 3; ++i) {
    boxes_[i] = new QCheckBox(parent);
    connect(boxes_[i], &QCheckBox::clicked, this, [this, i](bool checked) { emit clicked(i + 1, checked); });
    swatches_[i] = new QLabel(parent);
    swatches_[i]->setStyleSheet(swatch[i].isValid()
                                    ? QString("background: %1; border: 1px solid #606060;").arg(swatch[i].name())
                                    : QString("background: transparent; border: 1px solid #606060;"));
    legends_[i] = new QLabel(parent);
    legends_[i]->setStyleSheet(
        // White under the text, the pen's colour glowing at the right end.
        QString("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0.72 white, stop:0.88 %1, stop:1 white);"
                "color: black;")
            .arg(legend[i].name()));
    legends_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void PenPanel::place(const int (&rowTops)[3]) {
  for (int i = 0; i < 3; ++i) {
    boxes_[i]->setGeometry(10, rowTops[i] - 2, 13, 20);
    swatches_[i]->setGeometry(32, rowTops[i], 13, 16);
    legends_[i]->setGeometry(45, rowTops[i], 150, 16);
  }
}

void PenPanel::showLanguage(const Workbench& b) {
  const TextId legends[] = {TextId::PenPositive, TextId::PenNegative, TextId::PenClear};
  for (int i = 0; i < 3; ++i) legends_[i]->setText(toQt(b.tr(legends[i])));
}

void PenPanel::showPens(const Workbench& b) {
  const QString face = toQt(b.tr(TextId::UiFace));
  for (int box = 1; box <= 3; ++box) {
    boxes_[box - 1]->setChecked(b.roof.IsChecked(box));
    QFont font(face);
    font.setPointSize(b.roof.IsChecked(box) ? 9 : 8);
    legends_[box - 1]->setFont(font);
  }
}

}  // namespace vlq::ui
