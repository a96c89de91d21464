// A window smaller than the layout: the roof, the sheet and the rest scroll
// as one, the keyboard's current cell stays on view, and the restored place
// comes back at the next start. Run on a 1366x768 screen
// (tests/gui/CMakeLists.txt).

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "fakes/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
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
