// The correlation roof from the keyboard: F6 into it, arrows along its
// lattice, Space, Escape and Tab out, the focus frame and what a screen reader
// hears, checked offscreen on the real window.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QtTest>

#include "fakes/WindowFixture.h"
#include "roof/Roof.h"
#include "ui/CorrelationsWindow.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::CorrelationMarkWidget;
using vlq::ui::MainWindow;

// Declared as metatypes so the data-driven tests below can put these enums in QTest columns and
// read them back with QFETCH.
Q_DECLARE_METATYPE(vlq::CorrelationState)
Q_DECLARE_METATYPE(vlq::ui::Command)

class RoofKeyboardTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  MainWindow& start() { return startWindow({{"Lan", "EN"}}, Shown::Active); }

  // The mark that has the keyboard, or 0.
  static int focusedMark() {
    // Any focus outside a mark widget, including no focus widget at all, gives a null cast and so
    // 0, which the tests read as "not in the roof".
    const auto* mark = qobject_cast<const CorrelationMarkWidget*>(QApplication::focusWidget());
    return mark ? mark->mark() : 0;
  }
  static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to whatever has focus at the moment, so each press follows the focus moves made by
    // the one before it.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

 private slots:
  // Runs after every test function and every data row, so each row starts on a freshly made
  // window.
  void cleanup() { window_.reset(); }

  void f6EntersTheRoofAndEscapeLeavesIt() {
    MainWindow& w = start();
    w.sheetView().setFocus();
    QCOMPARE(QApplication::focusWidget(), &w.sheetView());
    // From the sheet, F6 lands on the first mark, and the workbench keeps that mark as the one the
    // keyboard left off on.
    press(Qt::Key_F6);
    QCOMPARE(focusedMark(), 1);
    QCOMPARE(w.workbench().keyboardMark, 1);

    // Named with its pair and state, and pressed like a button.
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(named);
    QCOMPARE(named->text(QAccessible::Name), QString("Technical requirements 1 and 2: No correlation"));
    QVERIFY(named->state().focused);
    QVERIFY(named->actionInterface());
    QVERIFY(named->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // With no pen chosen, the accessible press moves a mark from No correlation to Positive, the
    // same step Space takes below.
    named->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.workbench().roof.GetState(1), CorrelationState::Positive);
    QCOMPARE(named->text(QAccessible::Name), QString("Technical requirements 1 and 2: Positive correlation"));

    // Traced with the lattice rules from the data rows: Right goes from (1,2) to (2,3), and Up,
    // straight, goes to (1,4).
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    const int moved = focusedMark();
    QCOMPARE(moved, MarkIndex(1, 4));
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &w.sheetView());
    // GoToRoof returns to the stored keyboard mark, not to mark 1.
    w.run(Command::GoToRoof);  // the menu item: back where the keyboard left the roof
    QCOMPARE(focusedMark(), moved);
  }

  void arrowsFollowTheLattice_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Right adds one to both requirement numbers and Left takes one from both; a straight Up
    // lowers the first and raises the second, and Down does the opposite.
    QTest::newRow("right") << MarkIndex(5, 6) << int(Qt::Key_Right) << MarkIndex(6, 7);
    QTest::newRow("left") << MarkIndex(5, 6) << int(Qt::Key_Left) << MarkIndex(4, 5);
    QTest::newRow("up, straight") << MarkIndex(5, 8) << int(Qt::Key_Up) << MarkIndex(4, 9);
    QTest::newRow("down, straight") << MarkIndex(4, 9) << int(Qt::Key_Down) << MarkIndex(5, 8);
    // On the slopes the pair is pinned at requirement 1 or 20, so Up changes only the other
    // number.
    QTest::newRow("up the left slope") << MarkIndex(1, 2) << int(Qt::Key_Up) << MarkIndex(1, 3);
    QTest::newRow("up the right slope") << MarkIndex(19, 20) << int(Qt::Key_Up) << MarkIndex(18, 20);
    // Rows where the key would leave the lattice expect the focus to stay on the same mark.
    QTest::newRow("left edge") << MarkIndex(1, 7) << int(Qt::Key_Left) << MarkIndex(1, 7);
    QTest::newRow("right edge") << MarkIndex(19, 20) << int(Qt::Key_Right) << MarkIndex(19, 20);
    QTest::newRow("bottom") << MarkIndex(8, 9) << int(Qt::Key_Down) << MarkIndex(8, 9);
    QTest::newRow("apex") << MarkIndex(1, 20) << int(Qt::Key_Up) << MarkIndex(1, 20);
  }
  void arrowsFollowTheLattice() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    MainWindow& w = start();
    // A mouse focus reason sets focus the way a click would, without walking there with F6.
    w.roofCanvas().mark(from).setFocus(Qt::MouseFocusReason);  // as a click leaves it
    QCOMPARE(focusedMark(), from);
    press(key);
    QCOMPARE(focusedMark(), to);
    QCOMPARE(w.workbench().keyboardMark, to);
    // Each step lands on the mark nearest that way on the screen as well.
    const QPoint a = w.roofCanvas().mark(from).geometry().center();
    const QPoint b = w.roofCanvas().mark(to).geometry().center();
    // When the mark did not move, there is no direction to check on screen.
    if (from == to) return;
    if (key == Qt::Key_Right) QVERIFY(b.x() > a.x() && b.y() == a.y());
    if (key == Qt::Key_Left) QVERIFY(b.x() < a.x() && b.y() == a.y());
    if (key == Qt::Key_Up) QVERIFY(b.y() < a.y());
    if (key == Qt::Key_Down) QVERIFY(b.y() > a.y());
  }

  // Space is the pen's click and so one undo step beside the cells' own.
  void spaceWithAndWithoutAPen() {
    MainWindow& w = start();
    const int mark = MarkIndex(3, 6);
    // A cell edit made first sits beneath the roof steps on the undo stack, so the undos below can
    // show where one kind stops and the other starts.
    type(7, 18, "2");
    w.roofCanvas().mark(mark).setFocus(Qt::OtherFocusReason);
    // With no pen, each Space steps the state on: None to Positive, then Positive to Negative.
    press(Qt::Key_Space);  // no pen: the next state
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::Positive);
    press(Qt::Key_Space);
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::Negative);
    QVERIFY(w.windowTitle().endsWith("*"));
    // Choosing pen 1 and pressing Space sets the mark to Positive, whatever its state was.
    QTest::mouseClick(&w.penBox(1), Qt::LeftButton);
    w.roofCanvas().mark(mark).setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);  // the positive pen
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::Positive);
    QCOMPARE(focusedMark(), mark);

    // The All correlations window, open over the roof, lists what the undo put back.
    w.run(Command::PreviewCorrelations);
    QVERIFY(w.correlationsWindow());
    QCOMPARE(w.correlationsWindow()->positiveHeading().text(), QString("Positive correlation (1)"));
    // Opening the correlations window may take activation, so the main window is made active again
    // before keys are sent to a mark.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.roofCanvas().mark(mark).setFocus(Qt::OtherFocusReason);
    // The first undo takes back the pen step, and the open list drops from one positive to one
    // negative.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::Negative);
    QVERIFY(w.correlationsWindow());
    QCOMPARE(w.correlationsWindow()->positiveHeading().text(), QString("Positive correlation (0)"));
    QCOMPARE(w.correlationsWindow()->negativeHeading().text(), QString("Negative correlation (1)"));
    // Two more undos take back both no-pen steps, and the cell edit is still there.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::None);
    QCOMPARE(cell(7, 18), QString("2"));
    QVERIFY(w.roofCanvas().mark(mark).accessibleName().endsWith("No correlation"));
    // The fourth undo reaches the cell edit made at the start.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(7, 18), QString(""));
    // Redo runs in the same order: the cell comes back first, then the first Space, which gives
    // Positive.
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.roofCanvas().mark(mark).state(), CorrelationState::Positive);
    QCOMPARE(cell(7, 18), QString("2"));
  }

  void tabIsNotTrapped() {
    MainWindow& w = start();
    w.run(Command::GoToRoof);
    QVERIFY(focusedMark() != 0);
    press(Qt::Key_Tab);
    // Tab leaves the roof, and some other widget still has the focus.
    QCOMPARE(focusedMark(), 0);
    QVERIFY(QApplication::focusWidget());
    w.run(Command::GoToRoof);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedMark(), 0);
  }

  // Black around white, outside the mark: seen on each state and theme, gone with the focus.
  void focusFrameOnEveryStateAndTheme_data() {
    QTest::addColumn<Command>("theme");
    QTest::addColumn<CorrelationState>("state");
    // Three themes times three states gives nine rows, each tagged with the enum values as
    // numbers.
    for (Command theme : {Command::Grey, Command::Blue, Command::Green}) {
      for (CorrelationState state : {CorrelationState::None, CorrelationState::Positive, CorrelationState::Negative}) {
        QTest::addRow("theme %d, state %d", int(theme), int(state)) << theme << state;
      }
    }
  }
  void focusFrameOnEveryStateAndTheme() {
    QFETCH(Command, theme);
    QFETCH(CorrelationState, state);
    MainWindow& w = start();
    w.run(theme);
    const int mark = MarkIndex(6, 9);
    // The state is set on the model directly, so the roof has to be refreshed before the widget
    // shows it.
    w.workbench().roof.SetState(mark, state);
    w.refresh(kRefreshRoof);
    ui::CorrelationMarkWidget& widget = w.roofCanvas().mark(mark);
    widget.setFocus(Qt::OtherFocusReason);
    const QRect frame = ui::RoofCanvas::focusFrame(widget.geometry());
    const QImage shown = w.roofCanvas().grab().toImage();
    // A point on the frame's left edge at mid height: the pixel there should be black and the one
    // just inside should be white.
    const QPoint outer(frame.left(), frame.center().y());
    // When VLQ_SHOTS names a folder, an eightfold enlarged crop around the frame is saved there to
    // look at; it has no effect on the checks.
    if (qEnvironmentVariableIsSet("VLQ_SHOTS")) {
      const QImage near = shown.copy(frame.adjusted(-40, -20, 40, 20));
      near.scaled(near.size() * 8)
          .save(qEnvironmentVariable("VLQ_SHOTS") + "/roof-focus-" + QTest::currentDataTag() + ".png");
    }
    QCOMPARE(shown.pixelColor(outer), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(outer + QPoint(1, 0)), QColor(Qt::white));
    QCOMPARE(shown.pixelColor(QPoint(frame.center().x(), frame.top())), QColor(Qt::black));
    if (state != CorrelationState::None)  // the mark keeps its own colour inside the frame
      QCOMPARE(shown.pixelColor(widget.geometry().center()), ui::correlationMarkColour(state));
    // Once focus moves to the sheet, that black-then-white pair must no longer be there.
    w.sheetView().setFocus();
    const QImage left = w.roofCanvas().grab().toImage();
    QVERIFY(left.pixelColor(outer) != QColor(Qt::black) || left.pixelColor(outer + QPoint(1, 0)) != QColor(Qt::white));
  }
};

QTEST_MAIN(RoofKeyboardTest)
#include "RoofKeyboardTest.moc"
