// Every text of the window, its menus and its boxes reads against its ground
// (contrast 4.5:1 or more) under a light and under a dark desktop palette, in
// each theme. The colours are read from what the widgets paint.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>
#include <QtTest>
#include <map>

#include "app/Themes.h"
#include "fakes/WindowFixture.h"
#include "ui/CaptionLabelWidget.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
  p.setColor(QPalette::ToolTipText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

Rgb rgbOf(QRgb pixel) { return static_cast<Rgb>(pixel & 0xFFFFFF); }

// Within `area` of `widget` as painted: its commonest colour is the ground,
// and the text is the pixel that stands out from it most.
double textContrast(QWidget& widget, QRect area) {
  const QImage image = widget.grab(area).toImage();
  std::map<Rgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[rgbOf(image.pixel(x, y))];
  Rgb ground = 0;
  int most = 0;
  for (auto [colour, count] : counts)
    if (count > most) std::tie(ground, most) = std::tie(colour, count);
  double strongest = 1;
  for (auto [colour, count] : counts) strongest = std::max(strongest, contrastRatio(colour, ground));
  return strongest;
}

}  // namespace

class ContrastTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private slots:
  void cleanup() { window_.reset(); }

  void everyTextReadsUnderLightAndDarkDesktops_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("theme");
    for (bool dark : {false, true}) {
      // "9" is no theme: the desktop's colours stay.
      for (const char* theme : {"3", "1", "2", "9"})
        QTest::addRow("%s desktop, theme %s", dark ? "dark" : "light", theme) << dark << QString(theme);
    }
  }
  void everyTextReadsUnderLightAndDarkDesktops() {
    QFETCH(bool, dark);
    QFETCH(QString, theme);
    const QPalette desktop = dark ? darkPalette() : QStyleFactory::create("Fusion")->standardPalette();
    QApplication::setPalette(desktop);
    MainWindow& w = startWindow({{"Lan", "EN"}, {"Theme", theme.toStdString()}}, Shown::Yes);
    const auto check = [](QWidget& widget, QRect area, const QString& what) {
      const double ratio = textContrast(widget, area);
      QVERIFY2(ratio >= 4.5, qPrintable(what + QString(": %1").arg(ratio)));
    };

    QMenuBar& bar = *w.menuBar();
    for (QAction* menu : bar.actions()) check(bar, bar.actionGeometry(menu), "menu bar " + menu->text());
    for (QAction* menuAction : bar.actions()) {
      QMenu& menu = *menuAction->menu();
      menu.ensurePolished();
      menu.adjustSize();
      for (QAction* item : menu.actions()) {
        if (item->isSeparator() || !item->isEnabled()) continue;  // a disabled item needs no contrast
        check(menu, menu.actionGeometry(item), "menu item " + item->text());
      }
      // The chosen item: white on the theme's selection. Without a theme the
      // selection is the desktop's own choice.
      if (theme == "9") continue;
      for (QAction* item : menu.actions()) {
        if (item->isSeparator() || !item->isEnabled()) continue;
        menu.setActiveAction(item);
        check(menu, menu.actionGeometry(item), "chosen menu item " + item->text());
        menu.setActiveAction(nullptr);
        break;
      }
    }
    for (int pane = kWelcomePane; pane <= kClockPane; ++pane) {
      QLabel& label = w.statusPane(pane);
      if (!label.text().isEmpty()) check(label, label.contentsRect(), "status pane " + label.text());
    }
    for (int box = 1; box <= 3; ++box) check(w.penLegend(box), w.penLegend(box).rect(), "pen caption");
    for (int k = 1; k <= Workbench::kLabelCount; ++k) {
      ui::CaptionLabelWidget& label = w.label(k);
      if (label.caption().isEmpty()) continue;
      check(label, label.rect().adjusted(1, 1, -1, -1), "caption label " + label.caption());
    }
    QMessageBox box(QMessageBox::Warning, "Velquor", "Do you want to save the changes?", QMessageBox::Yes, &w);
    box.show();
    QLabel* text = box.findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(text);
    check(*text, text->rect(), "message box");
  }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
