// The grid as a spreadsheet on the real widgets, offscreen: ranges chosen with
// the keyboard and the mouse, Select all, Delete on a range, the name box from
// the keyboard and Ctrl+Tab out of the grid.

#include <QApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "fakes/MessageBoxAnswerer.h"
#include "fakes/WindowFixture.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace vlq {
// Shown in a failed comparison.
char* toString(const Block& b) {
  return QTest::toString(QString("{%1, %2, %3, %4}").arg(b.top).arg(b.left).arg(b.bottom).arg(b.right));
}
}  // namespace vlq

class SheetRangeTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  MainWindow& start() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    w.sheetView().setFocus();
    return w;
  }
  ui::SheetView& view() { return window_->sheetView(); }
  const std::string& text(int r, int c) { return window_->workbench().sheet.text(r, c); }
  QPoint centre(int r, int c) { return view().visualRect(view().model()->index(r, c)).center(); }
  void click(int r, int c, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view().viewport(), Qt::LeftButton, modifiers, centre(r, c));
  }
  // The view shows `range` selected, as the workbench holds it.
  void verifyShown(Block range) {
    QCOMPARE(window_->workbench().selection, range);
    QCOMPARE(view().selectedRange(), range);
    QItemSelectionModel& selection = *view().selectionModel();
    QVERIFY(selection.isSelected(view().model()->index(range.top, range.left)));
    QVERIFY(selection.isSelected(view().model()->index(range.bottom, range.right)));
    if (range.bottom + 1 < Sheet::kRows) {
      QVERIFY(!selection.isSelected(view().model()->index(range.bottom + 1, range.left)));
    }
  }
  // Answers the name box that the next event turn shows: `name`, or Escape.
  void answerNameBox(const QString& name) {
    QTimer::singleShot(0, [name] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (name.isNull()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        dialog->setTextValue(name);
        dialog->accept();
      }
    });
  }

 private slots:
  void cleanup() { window_.reset(); }

  void rangeFromTheKeyboardAndTheMouse_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Shift+arrows") << "keys";
    QTest::newRow("Shift+click") << "shift-click";
    QTest::newRow("drag") << "drag";
  }
  void rangeFromTheKeyboardAndTheMouse() {
    QFETCH(QString, how);
    start();
    // Requirements 1..3 of customer rows 7..9: the zero-width columns between
    // the shown ones are passed over by the arrows and lie inside the range.
    const Block range{7, 21, 9, 27};
    click(7, 21);
    verifyShown({7, 21, 7, 21});
    QVERIFY(!view().showsRange());
    if (how == "keys") {
      for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(&view(), key, Qt::ShiftModifier);
      }
    } else if (how == "shift-click") {
      click(9, 27, Qt::ShiftModifier);
    } else {
      QTest::mousePress(view().viewport(), Qt::LeftButton, {}, centre(7, 21));
      QTest::mouseMove(view().viewport(), centre(8, 24));
      QTest::mouseMove(view().viewport(), centre(9, 27));
      QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, centre(9, 27));
    }
    verifyShown(range);
    QVERIFY(view().showsRange());
    // A plain arrow goes back to one cell.
    QTest::keyClick(&view(), Qt::Key_Down);
    QCOMPARE(window_->workbench().selection, view().selectedRange());
    QVERIFY(!view().showsRange());
  }

  // A range that cuts a merged block takes the whole block; one cell of a
  // block is the block.
  void mergedBlocksAreSelectedWhole() {
    start();
    click(1, 21);  // requirement 1's name: rows 1..6 of columns 20..22
    verifyShown({1, 20, 6, 22});
    QVERIFY(!view().showsRange());
    // Rows 1..7 of columns 20..24 cut requirement 2's name block, which comes whole.
    click(7, 24, Qt::ShiftModifier);
    verifyShown({1, 20, 7, 25});
  }

  // The tint covers the range's other cells, the current cell keeps white
  // with its frame, and a cell outside stays white.
  void rangeIsTintedAndFramed() {
    start();
    click(7, 21);
    click(9, 27, Qt::ShiftModifier);
    const QImage shot = view().grab().toImage();
    const QColor theme = view().currentCellColour();
    QCOMPARE(shot.pixelColor(centre(7, 24)).rgb() == QColor(Qt::white).rgb(), false);
    QCOMPARE(shot.pixelColor(centre(11, 24)), QColor(Qt::white));
    const QRect topLeft = view().visualRect(view().model()->index(7, 21));
    QCOMPARE(shot.pixelColor(topLeft.topLeft()), theme);  // the range's frame
    const QRect current = view().visualRect(view().model()->index(9, 27));
    QCOMPARE(shot.pixelColor(current.center()), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(current.bottomRight() - QPoint(0, 0)), theme);
  }

  // Ctrl+A (Edit > Select all inputs) is shown as the logic chose it, and
  // Delete clears the range as one undo step.
  void selectAllAndDeleteOnARange() {
    MainWindow& w = start();
    type(7, 21, "9");
    type(8, 24, "3");
    type(7, 0, "Grip");
    w.run(Command::SelectAll);
    const Block all = w.workbench().selection;
    QVERIFY(all.contains(7, 0) && all.contains(21, 78));
    verifyShown(all);
    QVERIFY(view().showsRange());
    // The position box shows the whole range, not its middle.
    QLineEdit& box = w.cellPositionBox();
    QVERIFY(box.text().contains(':'));
    QVERIFY2(box.contentsRect().width() > box.fontMetrics().horizontalAdvance(box.text()), qPrintable(box.text()));
    // The menu's shortcut, not the table view's own select-all.
    view().moveCurrentCell(12, 30);
    verifyShown({12, 30, 12, 30});
    QTest::keyClick(&view(), Qt::Key_A, Qt::ControlModifier);
    verifyShown(all);

    click(7, 21);
    click(8, 24, Qt::ShiftModifier);
    QTest::keyClick(&view(), Qt::Key_Delete);
    QCOMPARE(text(7, 21), std::string(""));
    QCOMPARE(text(8, 24), std::string(""));
    QCOMPARE(text(7, 0), std::string("Grip"));
    w.run(Command::Undo);
    QCOMPARE(text(7, 21), std::string("9"));
    QCOMPARE(text(8, 24), std::string("3"));
    // Backspace clears as Delete does.
    click(7, 0);
    QTest::keyClick(&view(), Qt::Key_Backspace);
    QCOMPARE(text(7, 0), std::string(""));
    QVERIFY(!view().isEditing());

    // A new document has no cell chosen and nothing selected.
    click(7, 21);
    click(8, 24, Qt::ShiftModifier);
    test::MessageBoxAnswerer answerer({}, QMessageBox::No);
    w.run(Command::New);
    QCOMPARE(w.workbench().selection, (Block{-1, -1, -1, -1}));
    QCOMPARE(view().selectedRange(), (Block{-1, -1, -1, -1}));
    QVERIFY(!view().showsRange());
  }

  // F2 or Enter on a cell that holds a name opens the name box, as a double
  // click on the caption does; Escape leaves the name. Elsewhere F2 edits in place.
  void nameBoxFromTheKeyboard_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("label");
    QTest::newRow("F2, requirement 1") << 1 << 21 << int(Qt::Key_F2) << 2;
    QTest::newRow("Enter, requirement 20") << 1 << 77 << int(Qt::Key_Return) << 21;
    QTest::newRow("F2, competitor A in row 1") << 1 << 81 << int(Qt::Key_F2) << 22;
    QTest::newRow("Enter, competitor B's name cell") << 25 << 0 << int(Qt::Key_Enter) << 23;
    QTest::newRow("F2, own company's name cell") << 26 << 0 << int(Qt::Key_F2) << 24;
  }
  void nameBoxFromTheKeyboard() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, label);
    MainWindow& w = start();
    view().moveCurrentCell(row, column);
    answerNameBox(QString());  // Escape
    QTest::keyClick(&view(), Qt::Key(key));
    QCOMPARE(w.label(label).caption(), QString());
    QVERIFY(!view().isEditing());

    answerNameBox("Grip force");
    QTest::keyClick(&view(), Qt::Key(key));
    QCOMPARE(w.label(label).caption(), QString("Grip force"));
    QCOMPARE(text(1, vlq::region::labelColumn(label)), std::string("Grip force"));
    w.run(Command::Undo);
    QCOMPARE(w.label(label).caption(), QString());
  }
  void f2ElsewhereEditsInPlace() {
    start();
    view().moveCurrentCell(7, 21);
    QTest::keyClick(&view(), Qt::Key_F2);
    QVERIFY(view().isEditing());
  }

  // Ctrl+Tab and Ctrl+Shift+Tab leave the grid; plain Tab steps to the next cell.
  void ctrlTabLeavesTheGrid() {
    start();
    view().moveCurrentCell(7, 21);
    QTest::keyClick(&view(), Qt::Key_Tab);
    QCOMPARE(view().currentCell(), (CellPos{7, 24}));
    QVERIFY(view().hasFocus());
    QTest::keyClick(&view(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!view().hasFocus());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(view().currentCell(), (CellPos{7, 24}));

    view().setFocus();
    QVERIFY(view().hasFocus());
    QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!view().hasFocus());
    QCOMPARE(view().currentCell(), (CellPos{7, 24}));
  }
};

QTEST_MAIN(SheetRangeTest)
#include "SheetRangeTest.moc"
