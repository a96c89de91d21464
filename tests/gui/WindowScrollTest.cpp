// A window smaller than the layout: the roof, the sheet and the rest scroll
// as one, the keyboard's current cell stays on view, and the restored place
// comes back at the next start. The zoom: its keys, the wheel, Fit to window,
// everything scaled together and kept for the next start. Run on a 1366x768
// screen (tests/gui/CMakeLists.txt).

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "app/Zoom.h"
#include "fakes/WindowFixture.h"
#include "help/Example.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/EvaluationChart.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetModel.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::MainWindow;

class WindowScrollTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }
  // Left restored at 800x500 last time.
  MainWindow& startSmall() {
    MainWindow& w =
        startWindow({{"Lan", "EN"}, {"WindowMaximized", "0"}, {"WindowPlace", "100,100,800,500"}}, Shown::Active);
    settle();
    return w;
  }
  // The current cell's block in the scroll area's viewport: on view when the
  // viewport holds it, or its start when it is wider than the viewport.
  static bool currentCellOnView(MainWindow& w) {
    ui::SheetView& view = w.sheetView();
    const QRect cell = view.visualRect(view.currentIndex());
    QWidget* viewport = w.scrollArea().viewport();
    const QRect shown(view.viewport()->mapTo(viewport, cell.topLeft()), cell.size());
    const QRect room = viewport->rect();
    if (shown.width() > room.width()) return room.contains(shown.topLeft());
    return room.contains(shown);
  }

 private slots:
  void cleanup() { window_.reset(); }

  // Maximised, the window holds the whole layout: no scroll bars, nothing moved.
  void maximisedShowsNoScrollBars() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Yes);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(w.isMaximized());
    QVERIFY(!w.scrollArea().horizontalScrollBar()->isVisible());
    QVERIFY(!w.scrollArea().verticalScrollBar()->isVisible());
    QCOMPARE(w.sheetView().mapTo(&w.scrollArea(), QPoint(0, 0)),
             QPoint(w.layoutGeometry().grid.left, w.layoutGeometry().grid.top));
  }

  // Every corner reached by the keyboard is on view, and the roof keeps
  // above its columns: it moves by what the sheet moves. So is a roof mark
  // that takes the keyboard.
  void keyboardKeepsTheCurrentCellOnView() {
    MainWindow& w = startSmall();
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.geometry(), QRect(100, 100, 800, 500));
    QVERIFY(w.scrollArea().horizontalScrollBar()->maximum() > 0);
    QVERIFY(w.scrollArea().verticalScrollBar()->maximum() > 0);
    ui::SheetView& view = w.sheetView();
    view.setFocus();
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } moves[] = {{Qt::Key_Down, Qt::NoModifier},       // the first key chooses a cell
                 {Qt::Key_End, Qt::ControlModifier},   // bottom right
                 {Qt::Key_Home, Qt::NoModifier},       // bottom left
                 {Qt::Key_Home, Qt::ControlModifier},  // top left
                 {Qt::Key_End, Qt::NoModifier}};       // top right
    QWidget* viewport = w.scrollArea().viewport();
    const MainLayout& l = w.layoutGeometry();
    QSet<QPair<int, int>> corners;
    for (const auto& move : moves) {
      QTest::keyClick(&view, move.key, move.modifiers);
      settle();
      const CellPos cell = view.currentCell();
      corners.insert({cell.row, cell.column});
      QVERIFY2(currentCellOnView(w), qPrintable(QString("cell %1, %2").arg(cell.row).arg(cell.column)));
      const QPoint sheetShift = view.mapTo(viewport, QPoint(0, 0)) - QPoint(l.grid.left, l.grid.top);
      const QPoint roofShift = w.roofCanvas().mapTo(viewport, QPoint(0, 0)) - QPoint(l.roof.left, l.roof.top);
      QCOMPARE(roofShift, sheetShift);
      QCOMPARE(sheetShift,
               -QPoint(w.scrollArea().horizontalScrollBar()->value(), w.scrollArea().verticalScrollBar()->value()));
    }
    QCOMPARE(corners.size(), 5);

    // Scrolled to the sheet's far side, F6 takes the keyboard into the roof: its mark comes on view.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_F6);
    settle();
    QWidget* mark = QApplication::focusWidget();
    QVERIFY(mark && w.roofCanvas().isAncestorOf(mark));
    QVERIFY(viewport->rect().contains(QRect(mark->mapTo(viewport, QPoint(0, 0)), mark->size())));
  }

  // Ctrl++, Ctrl+- and Ctrl+0 step the zoom; the sheet, the roof, the
  // labels, the pens and the charts scale together, their fonts too; the
  // zoom is kept for the next start.
  void zoomKeysScaleEverythingTogether() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    settle();
    fillExample(w.workbench(), seededDraw(3));
    ui::SheetView& view = w.sheetView();
    const MainLayout at100 = w.layoutGeometry();
    const int fontAt100 = view.sheetModel().fontOf(region::customerRow(1), region::kTextColumn).pixelSize();
    const int legendAt100 = w.penLegend(1).font().pixelSize();
    const qreal chartAt100 = w.chart(0).titleFont().pointSizeF();
    const int markAt100 = w.roofCanvas().mark(1).width();
    view.setFocus();

    const struct {
      Qt::Key key;
      int zoom;
    } steps[] = {{Qt::Key_Plus, 110}, {Qt::Key_Equal, 125}, {Qt::Key_Minus, 110},
                 {Qt::Key_0, 100},    {Qt::Key_Minus, 90},  {Qt::Key_Minus, 80}};
    for (const auto& step : steps) {
      QTest::keyClick(&view, step.key, Qt::ControlModifier);
      settle();
      QCOMPARE(w.layoutGeometry().zoomPercent, step.zoom);
      QCOMPARE(settings_.values["Zoom"], std::to_string(step.zoom));
    }
    // At 80 %.
    const MainLayout& l = w.layoutGeometry();
    QCOMPARE(l.unitWidth, (at100.unitWidth * 80 + 50) / 100);
    QCOMPARE(view.columnWidth(0), view.sheetModel().sheet().columnUnits(0) * l.unitWidth);
    QCOMPARE(view.rowHeight(0), l.rowHeight);
    QCOMPARE(view.geometry(), QRect(l.grid.left, l.grid.top, l.grid.width, l.grid.height));
    QCOMPARE(w.roofCanvas().geometry(), QRect(l.roof.left, l.roof.top, l.roof.width, l.roof.height));
    QVERIFY(w.roofCanvas().mark(1).width() < markAt100);
    const Rect label = captionLabelRect(5, l.grid.left, l.grid.top, l.unitWidth, l.rowHeight);
    QCOMPARE(w.label(5).geometry(), QRect(label.left, label.top, label.width, label.height));
    QCOMPARE(view.sheetModel().fontOf(region::customerRow(1), region::kTextColumn).pixelSize(),
             qRound(fontAt100 * 0.8));
    QVERIFY(w.penLegend(1).font().pixelSize() < legendAt100);
    QVERIFY(w.chart(0).titleFont().pointSizeF() < chartAt100);
    QVERIFY(w.chart(0).geometry().right() <= l.grid.right() + 2);

    // The next start opens at the kept zoom.
    MainWindow& again = startWindow(settings_.values, Shown::No);
    QCOMPARE(again.layoutGeometry().zoomPercent, 80);
  }

  // Ctrl+wheel over the sheet zooms a step a notch; a touchpad's small
  // deltas add up to a notch first; the wheel alone scrolls and zooms not.
  void ctrlWheelZooms() {
    MainWindow& w = startSmall();
    QWidget* sheet = w.sheetView().viewport();
    const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
      const QPointF at(sheet->width() / 2.0, sheet->height() / 2.0);
      QWheelEvent wheel(at, sheet->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(sheet, &wheel);
      settle();
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(w.layoutGeometry().zoomPercent, 110);
    turn(-120, Qt::ControlModifier);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(w.layoutGeometry().zoomPercent, 90);
    turn(60, Qt::ControlModifier);
    QCOMPARE(w.layoutGeometry().zoomPercent, 90);
    turn(60, Qt::ControlModifier);
    QCOMPARE(w.layoutGeometry().zoomPercent, 100);
    turn(-120, Qt::NoModifier);
    QCOMPARE(w.layoutGeometry().zoomPercent, 100);
  }

  // Fit to window: the whole drawing on view, no scroll bar needed; the
  // current cell stays on view at every zoom.
  void fitToWindowShowsTheWholeDrawing() {
    MainWindow& w = startSmall();
    ui::SheetView& view = w.sheetView();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    settle();
    QVERIFY(w.scrollArea().verticalScrollBar()->maximum() > 0);
    w.run(ui::Command::FitToWindow);
    settle();
    const int fitted = w.layoutGeometry().zoomPercent;
    QVERIFY(fitted < 100);
    QCOMPARE(w.scrollArea().horizontalScrollBar()->maximum(), 0);
    QCOMPARE(w.scrollArea().verticalScrollBar()->maximum(), 0);
    while (w.layoutGeometry().zoomPercent < kMaxZoom) {
      w.run(ui::Command::ZoomIn);
      settle();
      QVERIFY2(currentCellOnView(w), qPrintable(QString::number(w.layoutGeometry().zoomPercent)));
    }
    // An open cell editor is committed before the zoom acts.
    const CellPos cell{region::customerRow(1), region::kTextColumn};
    view.setCurrentIndex(view.model()->index(cell.row, cell.column));
    view.edit(view.currentIndex());
    QVERIFY(view.isEditing());
    if (auto* editor = QApplication::focusWidget()) QTest::keyClicks(editor, "x");
    w.run(ui::Command::ZoomOut);
    settle();
    QVERIFY(!view.isEditing());
    QCOMPARE(QString::fromStdString(w.workbench().sheet.text(cell.row, cell.column)).right(1), QString("x"));
  }

  // Enlarged in a window scrolled to the far corner, the charts come up on
  // view, not where the unscrolled window's middle would be.
  void enlargedChartsComeUpOnView() {
    MainWindow& w = startSmall();
    w.sheetView().setFocus();
    QTest::keyClick(&w.sheetView(), Qt::Key_Down);
    QTest::keyClick(&w.sheetView(), Qt::Key_End, Qt::ControlModifier);
    settle();
    QVERIFY(w.scrollArea().verticalScrollBar()->value() > 0);
    emit w.chart(0).doubleClicked();
    settle();
    QWidget* viewport = w.scrollArea().viewport();
    for (int i = 0; i < 2; ++i) {
      const QRect shown(w.chart(i).mapTo(viewport, QPoint(0, 0)), w.chart(i).size());
      QVERIFY2(viewport->rect().contains(shown.topLeft()), qPrintable(QString::number(i)));
      QVERIFY(viewport->rect().intersected(shown).height() > shown.height() / 3);
    }
  }

  // The place the user left the window in comes back at the next start.
  void restoredPlaceIsRemembered() {
    MainWindow& w = startSmall();
    w.setGeometry(120, 90, 700, 450);
    settle();
    w.shell().quit();
    QCOMPARE(settings_.values["WindowPlace"], std::string("120,90,700,450"));
    QCOMPARE(settings_.values["WindowMaximized"], std::string("0"));
    w.showMaximized();
    settle();
    w.shell().quit();
    QCOMPARE(settings_.values["WindowPlace"], std::string("120,90,700,450"));
    QCOMPARE(settings_.values["WindowMaximized"], std::string("1"));
  }
};

QTEST_MAIN(WindowScrollTest)
#include "WindowScrollTest.moc"
