// How the grid and the caption labels fit their texts: the figures of one
// column at one size, long names cut with "…" but whole for the tooltip and
// the screen reader, the sheet's own captions whole.

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

#include "app/CaptionLabel.h"
#include "fakes/WindowFixture.h"
#include "help/Example.h"
#include "sheet/FigureSizes.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/MainWindow.h"
#include "ui/SheetModel.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::SheetView;

namespace {

// The widths of the text as drawn and of the line it is laid out on.
qreal lineWidth(const SheetView::ShownText& shown) { return shown.layout->lineAt(0).naturalTextWidth(); }

}  // namespace

// Run on several screens and scale factors (tests/gui/CMakeLists.txt): the
// window lays itself out for each, at 100 % and zoomed.
class TextFittingTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  SheetView& filledSheet(const QString& lan, int zoom, std::uint32_t seed) {
    ui::MainWindow& w = startWindow({{"Lan", lan.toStdString()}, {"Zoom", std::to_string(zoom)}}, Shown::No);
    fillExample(w.workbench(), seededDraw(seed));
    return w.sheetView();
  }

  void addScreens() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<int>("zoom");
    for (int zoom : {100, 67, 150})
      for (const char* lan : {"CN", "EN"}) QTest::addRow("%s at %d %%", lan, zoom) << lan << zoom;
  }

 private slots:
  void cleanup() { window_.reset(); }

  void figuresOfAColumnShareOneSizeAndFitTheirCells_data() { addScreens(); }
  void figuresOfAColumnShareOneSizeAndFitTheirCells() {
    QFETCH(QString, lan);
    QFETCH(int, zoom);
    bool shrunkOnce = false;
    for (std::uint32_t seed : {3u, 11u, 29u}) {
      SheetView& view = filledSheet(lan, zoom, seed);
      const int preferred = view.sheetModel().fontOf(region::customerRow(1), region::kRelativeColumn).pixelSize();
      bool shrunk = false;
      for (int group = 0; group < figureGroupCount(); ++group) {
        int pixels = 0;
        for (const CellPos& cell : figureGroupCells(group)) {
          const SheetView::ShownText& shown = view.shownText(cell.row, cell.column);
          if (shown.text.isEmpty() || !shown.layout) continue;
          const QString where =
              QString("seed %1, cell (%2, %3) \"%4\"").arg(seed).arg(cell.row).arg(cell.column).arg(shown.text);
          if (pixels == 0) pixels = shown.font.pixelSize();
          QVERIFY2(shown.font.pixelSize() == pixels, qPrintable(where + ": a size of its own"));
          const QRectF area = view.textArea(cell.row, cell.column);
          QVERIFY2(shown.origin.x() >= area.left(), qPrintable(where + ": starts left of its cell"));
          QVERIFY2(shown.origin.x() + lineWidth(shown) <= area.right() + 0.5,
                   qPrintable(where + ": wider than its cell"));
        }
        shrunk = shrunk || (pixels > 0 && pixels < preferred);
      }
      shrunkOnce = shrunkOnce || shrunk;
      QVERIFY(!view.grab().isNull());  // and the paint draws them so
    }
    // The examples' weights are wider than a 3-unit cell at the sheet's size
    // on a small screen; on a large one they may fit as they are.
    if (window_->layoutGeometry().unitWidth <= 13) QVERIFY(shrunkOnce);
  }

  void theSheetsCaptionsFitTheirCells_data() { addScreens(); }
  void theSheetsCaptionsFitTheirCells() {
    QFETCH(QString, lan);
    QFETCH(int, zoom);
    SheetView& view = filledSheet(lan, zoom, 5);
    // "Pos. improvement" and "Neg. improvement" beside the + and - signs, the
    // row captions, the legend.
    const CellPos captions[] = {{0, 0}, {0, 83}, {0, 95}, {22, 0}, {23, 0}, {27, 0}, {23, 80}, {24, 92}, {27, 92}};
    for (const CellPos& cell : captions) {
      const SheetView::ShownText& shown = view.shownText(cell.row, cell.column);
      const QRectF area = view.textArea(cell.row, cell.column);
      const QString where = QString("(%1, %2) \"%3\"").arg(cell.row).arg(cell.column).arg(shown.text);
      QVERIFY2(!shown.elided, qPrintable(where));
      if (shown.wrapped) continue;
      QVERIFY2(shown.layout, qPrintable(where));
      QVERIFY2(shown.origin.x() >= area.left() && shown.origin.x() + lineWidth(shown) <= area.right() + 0.5,
               qPrintable(where + ": wider than its cell"));
      const QRectF ink = QFontMetricsF(shown.font).tightBoundingRect(shown.text);
      const qreal baseline = shown.origin.y() + shown.layout->lineAt(0).ascent();
      QVERIFY2(baseline + ink.top() >= area.top() - 0.5 && baseline + ink.bottom() <= area.bottom() + 0.5,
               qPrintable(where + ": higher than its cell"));
    }
  }

  // The window's own texts around the sheet: the pens' legends, the
  // position box and the sheet's caption labels show whole.
  void theWindowsOwnTextsFit_data() { addScreens(); }
  void theWindowsOwnTextsFit() {
    QFETCH(QString, lan);
    QFETCH(int, zoom);
    filledSheet(lan, zoom, 5);
    ui::MainWindow& w = *window_;
    for (int box = 1; box <= 3; ++box) {
      const QLabel& legend = w.penLegend(box);
      const QFontMetricsF metrics(legend.font());
      QVERIFY2(metrics.horizontalAdvance(legend.text()) <= legend.contentsRect().width(), qPrintable(legend.text()));
      QVERIFY2(metrics.height() <= legend.height() + 1, qPrintable(legend.text()));
    }
    w.cellPositionBox().setText("28/104");
    QLineEdit& box = w.cellPositionBox();
    const QRect inside = box.style()->subElementRect(QStyle::SE_LineEditContents, nullptr, &box);
    QVERIFY(QFontMetricsF(box.font()).horizontalAdvance(box.text()) <= box.width());
    QVERIFY(QFontMetricsF(box.font()).height() <= std::max(inside.height(), box.height()) + 1);
    for (auto* label : w.findChildren<ui::CaptionLabelWidget*>())
      if (!isNameLabel(label->number()))
        QVERIFY2(!label->captionElided(), qPrintable(QString::number(label->number()) + " " + label->shownCaption()));
  }

  void aLongNameEndsWithAnEllipsisAndStaysWholeForTooltipAndScreenReader() {
    SheetView& view = filledSheet("EN", 100, 7);
    Workbench& bench = window_->workbench();
    const QString name =
        "Competitor with a very long name that runs on past its cell and its label, and on past any screen's cell";
    bench.setItemName(kFirstRatingSetLabel, name.toStdString());
    const QString customer = "Keeps the coffee hot for a whole long morning meeting";
    bench.sheet.setText(region::customerRow(2), region::kTextColumn, customer.toStdString());

    for (const auto& [cell, whole] : {std::pair{CellPos{region::kFirstTechRatingRow, 0}, name},
                                      std::pair{CellPos{region::customerRow(2), 0}, customer}}) {
      const SheetView::ShownText& shown = view.shownText(cell.row, cell.column);
      QVERIFY(shown.elided);
      QVERIFY2(shown.text.endsWith(QChar(0x2026)), qPrintable(shown.text));
      QVERIFY(whole.startsWith(shown.text.chopped(1)));
      QVERIFY(lineWidth(shown) <= view.textArea(cell.row, cell.column).width());
      const QModelIndex index = view.model()->index(cell.row, cell.column);
      QCOMPARE(index.data(Qt::ToolTipRole).toString(), whole);
      QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), whole);
    }
    // A name that fits is shown whole and asks for no tooltip.
    QVERIFY(!view.shownText(region::customerRow(1), 0).elided);

    ui::CaptionLabelWidget* label = nullptr;
    for (auto* l : window_->findChildren<ui::CaptionLabelWidget*>())
      if (l->number() == kFirstRatingSetLabel) label = l;
    QVERIFY(label);
    label->resize(39, 100);  // three units wide, six rows high
    QVERIFY(label->captionElided());
    QVERIFY(label->shownCaption().endsWith(QChar(0x2026)));
    QCOMPARE(label->toolTip(), name);
    QCOMPARE(label->accessibleName(), name);
    label->setCaption("Alpha");
    QVERIFY(!label->captionElided());
    QCOMPARE(label->toolTip(), QString());
  }
};

QTEST_MAIN(TextFittingTest)
#include "TextFittingTest.moc"
