// Editing from the keyboard and the mouse on the real widgets, offscreen.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/WindowFixture.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

class EditingTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  MainWindow& start() { return startWindow({{"Lan", "EN"}}, Shown::Active); }
  // Reads the workbench's stored sheet text, not what the view paints, so each check sees the
  // committed result of an edit, undo or redo.
  const std::string& text(int r, int c) { return window_->workbench().sheet.text(r, c); }
  // Typing with a cell current opens an editor that takes the focus. The QVERIFY checks the focus
  // left the view, and Return then sends the commit that the event-loop turn below completes.
  void typeAt(int r, int c, const QString& typed) {
    ui::SheetView& view = window_->sheetView();
    view.setFocus();
    view.moveCurrentCell(r, c);
    QTest::keyClicks(&view, typed);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &view);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits on the next turn of the event loop
  }

 private slots:
  // The expected derived cell is row 22, column 21. It reads 6 after 2 is typed at column 18 and 3
  // at column 21, and 0 once the 3 is undone.
  void typingUndoAndRedoFromTheKeyboard() {
    MainWindow& w = start();
    typeAt(7, 18, "2");
    typeAt(7, 21, "3");
    QCOMPARE(text(7, 21), std::string("3"));
    QCOMPARE(text(22, 21), std::string("6"));
    QVERIFY(w.windowTitle().endsWith("*"));
    QVERIFY(w.menus().action(Command::Undo)->isEnabled());
    // By these checks, toolbar button 5 follows Undo and button 4 follows Redo. Only Undo is
    // available after two edits, and button 4 becomes enabled after one Ctrl+Z.
    QVERIFY(w.toolButton(5).isEnabled());
    QVERIFY(!w.toolButton(4).isEnabled());
    QVERIFY(w.statusPane(vlq::kTimingPane).text().startsWith("Time Consumption (Calculation): "));

    QTest::keyClick(&w.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(7, 21), std::string(""));
    QCOMPARE(text(22, 21), std::string("0"));
    QVERIFY(w.toolButton(4).isEnabled());
    // Ctrl+Y redoes, and Ctrl+Shift+Z is checked as a second Redo shortcut: both bring the 3 back
    // after an undo.
    QTest::keyClick(&w.sheetView(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text(7, 21), std::string("3"));
    QTest::keyClick(&w.sheetView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w.sheetView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text(7, 21), std::string("3"));

    w.toolButton(5).click();  // the toolbar's Undo runs the same path
    QCOMPARE(text(7, 21), std::string(""));
    QCOMPARE(text(22, 21), std::string("0"));
  }

  void deleteKeyClearsTheCell() {
    MainWindow& w = start();
    typeAt(9, 24, "9");
    // The cell is selected again before Delete so that the key acts on 9/24, whatever cell the
    // Return left current.
    w.sheetView().moveCurrentCell(9, 24);
    QTest::keyClick(&w.sheetView(), Qt::Key_Delete);
    QCOMPARE(text(9, 24), std::string(""));
    w.run(Command::Undo);
    QCOMPARE(text(9, 24), std::string("9"));
  }

  void renamingThroughTheLabel() {
    MainWindow& w = start();
    // The zero-delay timer fires inside the modal input dialog's own event loop, which the
    // double-click opens. It fills the dialog and accepts it, so mouseDClick returns with the
    // rename already done.
    QTimer::singleShot(0, [] {
      if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        dialog->setTextValue("Beta Corp");
        dialog->accept();
      }
    });
    QTest::mouseDClick(&w.label(23), Qt::LeftButton);
    // One rename is expected in four places: the label, sheet cell 1/84, cell 25/0 and the second
    // point of the first chart. A single Undo clears the label and cell 25/0 again.
    QCOMPARE(w.label(23).caption(), QString("Beta Corp"));
    QCOMPARE(text(1, 84), std::string("Beta Corp"));
    QCOMPARE(text(25, 0), std::string("Beta Corp"));
    QCOMPARE(w.workbench().charts[0].points[1].name, std::string("Beta Corp"));
    w.run(Command::Undo);
    QCOMPARE(w.label(23).caption(), QString(""));
    QCOMPARE(text(25, 0), std::string(""));
  }

  void highlightLinesFollowClicks() {
    MainWindow& w = start();
    const MainLayout& l = w.layoutGeometry();
    ui::SheetView& view = w.sheetView();
    const QRect cell = view.visualRect(view.model()->index(9, 21));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(w.cellPositionBox().text(), QString("9/21"));
    for (int n = 1; n <= 8; ++n) QVERIFY(w.highlightLine(n).isVisible());
    QCOMPARE(w.highlightLine(1).y(), l.grid.top + 9 * l.rowHeight);
    QCOMPARE(w.highlightLine(3).x(), l.grid.left + 20 * l.unitWidth - 1);
    QCOMPARE(w.highlightLine(1).palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    QTest::mousePress(&w.label(13), Qt::LeftButton);
    QVERIFY(!w.highlightLine(1).isVisible());
    QCOMPARE(w.highlightLine(3).x(), l.grid.left + 53 * l.unitWidth - 1);
    QCOMPARE(view.currentCell(), (CellPos{1, 54}));
    w.run(Command::Green);
    QCOMPARE(w.highlightLine(3).palette().color(QPalette::Window), QColor(0x80, 0xE0, 0x00));
  }

  void deleteColumnFromTheGridMenuAndUndoFromTheKeyboard() {
    MainWindow& w = start();
    // Two requirements are typed at columns 21 and 24. Deleting the column under cell 9/21 must
    // shift the second one into the first place and leave column 24 empty.
    typeAt(7, 21, "9");
    typeAt(7, 24, "3");
    ui::SheetView& view = w.sheetView();
    const QRect cell = view.visualRect(view.model()->index(9, 21));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    // The timer runs inside the popup's event loop, which the right press starts. It closes the
    // menu before triggering the item, and it fails the test if no item has the exact text.
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction* action : menu->actions()) {
        if (action->text() == "&M. Delete 1 column") {
          QVERIFY(action->isEnabled());
          menu->close();
          action->trigger();
          return;
        }
      }
      QFAIL("no Delete 1 column in the grid's menu");
    });
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, cell.center());
    // QTRY_COMPARE keeps polling in case the deletion lands after mousePress has returned.
    QTRY_COMPARE(text(7, 21), std::string("3"));  // requirement 2 moved into the place of 1
    QCOMPARE(text(7, 24), std::string(""));
    QVERIFY(w.statusPane(vlq::kTimingPane).text().startsWith("Time Comsumption (Delete 1 column): "));
    // This release pairs with the earlier right press, so the view is not left with a button held
    // down.
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, cell.center());

    // The popup had taken the focus. Reactivating the window and refocusing the view sends the
    // Ctrl+Z to the view.
    QApplication::setActiveWindow(&w);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(7, 21), std::string("9"));
    QCOMPARE(text(7, 24), std::string("3"));
    QVERIFY(w.menus().action(Command::Redo)->isEnabled());
  }

  void leftPressOnALabelPutsTheCursorOnItsCell() {
    MainWindow& w = start();
    // Label k (1..29) and the row-1 column its press makes current.
    const int columns[30] = {0,  17, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57,
                             60, 63, 66, 69, 72, 75, 78, 81, 84, 87, 90, 92, 96, 98, 101};
    // Before each press the cell is reset to 9/21, so every label must actually move it.
    // columns[0] is unused because k starts at 1.
    for (int k = 1; k <= 29; ++k) {
      w.sheetView().moveCurrentCell(9, 21);
      QTest::mousePress(&w.label(k), Qt::LeftButton);
      QTest::mouseRelease(&w.label(k), Qt::LeftButton);
      const CellPos at = w.sheetView().currentCell();
      QVERIFY2(at == (CellPos{1, columns[k]}),
               qPrintable(QString("label %1 gave (%2, %3)").arg(k).arg(at.row).arg(at.column)));
      // Only when VLQ_SHOTS is set, label 26's result is saved as a picture, after a short wait so
      // painting can finish.
      if (k == 26 && qEnvironmentVariableIsSet("VLQ_SHOTS")) {
        QTest::qWait(300);
        w.grab().save(qEnvironmentVariable("VLQ_SHOTS") + "/label-26.png");
      }
    }
  }

  // After start and New no cell is current: the row command refuses as with
  // no cell; the first key that moves chooses the first input cell.
  void noCellIsCurrentUntilTheUserChoosesOne() {
    MainWindow& w = start();
    // The answerer records every message box text and answers No. This declines the save question
    // that Example and New ask, and it captures the refusal messages.
    test::MessageBoxAnswerer answerer({}, QMessageBox::No);
    ui::SheetView& view = w.sheetView();
    // The sequence runs once after Example and once after New, so both ways of replacing the
    // document must forget the current cell.
    for (const Command replace : {Command::Example, Command::New}) {
      // The focus alone, as the window gives it, chooses nothing.
      QApplication::setActiveWindow(&w);
      QTRY_VERIFY(w.isActiveWindow());
      view.setFocus(Qt::ActiveWindowFocusReason);
      QCOMPARE(view.currentCell(), CellPos{});
      QCOMPARE(w.workbench().currentCell, CellPos{});
      // A typed character has no cell to go into.
      QTest::keyClicks(&view, "a");
      QVERIFY(!view.isEditing());
      QCOMPARE(view.currentCell(), CellPos{});

      // typeAt chooses 8/0 explicitly. moveCurrentCell(-1, -1) afterwards restores the no-choice
      // state, in which ClearRow must refuse and leave the text in place.
      typeAt(8, 0, "n");
      QCOMPARE(text(8, 0), std::string("n"));
      view.setFocus();
      view.moveCurrentCell(-1, -1);  // no choice: as after start
      QCOMPARE(w.workbench().currentCell, CellPos{});
      answerer.texts.clear();
      w.run(Command::ClearRow);
      QTRY_COMPARE(answerer.texts, QStringList{"The row is forbidden to be cleared!"});
      QCOMPARE(text(8, 0), std::string("n"));

      // Chosen by a click, the cell is what the command acts on; then a new
      // document forgets it.
      view.moveCurrentCell(8, 0);
      w.run(replace);  // the save question answered No
      QCOMPARE(view.currentCell(), CellPos{});
      QCOMPARE(w.workbench().currentCell, CellPos{});
      QApplication::setActiveWindow(&w);
      view.setFocus(Qt::ActiveWindowFocusReason);
      QCOMPARE(view.currentCell(), CellPos{});
      answerer.texts.clear();
      w.run(Command::DeleteColumn);
      QTRY_COMPARE(answerer.texts, QStringList{"The column is forbidden to be deleted!"});

      // The keyboard chooses: an arrow or Tab lands on the first customer requirement.
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Right}) {
        // Each key starts from no current cell. Down, Tab and Right must each land on 7/0, and one
        // further Right jumps to 7/18.
        view.moveCurrentCell(-1, -1);
        QTest::keyClick(&view, key);
        QCOMPARE(view.currentCell(), (CellPos{7, 0}));
        QCOMPARE(w.workbench().currentCell, (CellPos{7, 0}));
      }
      QTest::keyClick(&view, Qt::Key_Right);
      QCOMPARE(view.currentCell(), (CellPos{7, 18}));
      view.moveCurrentCell(-1, -1);
    }
  }

  // cleanup runs after every test slot and destroys the window, so the next slot starts from a new
  // one.
  void cleanup() { window_.reset(); }
};

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
