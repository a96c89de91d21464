// The usual keys of the main window and its tool windows, and the title bar
// buttons each tool window offers.

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>

#include "fakes/MessageBoxAnswerer.h"
#include "fakes/WindowFixture.h"
#include "ui/CorrelationsWindow.h"
#include "ui/HelpWindows.h"
#include "ui/RobustnessWindow.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

// Drives a main window started by the fixture through its keyboard and tool windows: Ctrl+Q asks
// before quitting and F1 opens the quick-start guide, Escape closes each of four tool windows and
// the menu reopens it, and the correlation lists grow with their window. Each tool window's
// title-bar buttons must match whether it can be resized. Every test starts its own window, and
// cleanup drops it so nothing carries into the next test.
class WindowKeysTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private slots:
  void cleanup() { window_.reset(); }

  void ctrlQExitsAndF1OpensTheGuide() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    QCOMPARE(w.menus().action(Command::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The answerer presses Cancel on the quit box and records its text, so the window must still
    // be visible after Ctrl+Q.
    test::MessageBoxAnswerer answerer({QMessageBox::Cancel});
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(answerer.texts, QStringList{"Are you sure you want to quit?"});
    QVERIFY(w.isVisible());

    // The modal box took activation, so F1 reaches the window only once it is active again.
    QApplication::setActiveWindow(&w);  // back from the box
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(w.helpWindows().quickStart() && w.helpWindows().quickStart()->isVisible());
  }

  void escapeClosesEachToolWindow_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("All correlations") << int(Command::PreviewCorrelations) << true;
    QTest::newRow("Ranking robustness") << int(Command::RankingRobustness) << false;
    QTest::newRow("Quick start") << int(Command::QuickStart) << false;
    QTest::newRow("About") << int(Command::About) << false;
  }
  void escapeClosesEachToolWindow() {
    QFETCH(int, command);
    QFETCH(bool, resizable);
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    // A lambda rather than a stored pointer: it is read again after Escape, when the tool window
    // should be gone (null), and after the reopen. The default branch covers About.
    const std::function<QWidget*()> shown = [&w, command]() -> QWidget* {
      switch (Command(command)) {
        case Command::PreviewCorrelations:
          return w.correlationsWindow();
        case Command::RankingRobustness:
          return w.robustnessWindow();
        case Command::QuickStart:
          return w.helpWindows().quickStart();
        default:
          return w.helpWindows().about();
      }
    };
    w.run(Command(command));
    QWidget* tool = shown();
    QVERIFY(tool && tool->isVisible());
    // Resizable means the minimum and maximum sizes differ; fixed windows have them equal.
    QCOMPARE(tool->minimumSize() != tool->maximumSize(), resizable);
    // A maximise button only where the window can grow.
    QCOMPARE(bool(tool->windowFlags() & Qt::WindowMaximizeButtonHint), resizable);
    // Either a close button is asked for, or no custom flags are set, so the default frame keeps
    // one.
    QVERIFY(tool->windowFlags() & Qt::WindowCloseButtonHint || !(tool->windowFlags() & Qt::CustomizeWindowHint));

    QApplication::setActiveWindow(tool);
    QVERIFY(QTest::qWaitForWindowActive(tool));
    // Wherever the keyboard is in it: the guide's text takes it in Quick start.
    QWidget* focus = tool->focusWidget() ? tool->focusWidget() : tool;
    QTest::keyClick(focus, Qt::Key_Escape);
    // QTRY polls, so a close that completes later in the event loop still passes.
    QTRY_VERIFY(!shown());
    QVERIFY(w.isVisible());
    // The workbench's flag follows: the menu opens it again.
    w.run(Command(command));
    QVERIFY(shown() && shown()->isVisible());
  }

  void theCorrelationListsTakeTheRoomOfALargerWindow() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Yes);
    w.run(Command::PreviewCorrelations);
    ui::CorrelationsWindow* c = w.correlationsWindow();
    QVERIFY(c);
    const QList<QPlainTextEdit*> lists = c->findChildren<QPlainTextEdit*>();
    QCOMPARE(lists.size(), 2);
    const int before = lists[0]->height();
    c->resize(c->width() + 200, c->height() + 200);
    // Each list must gain at least 80 of the 200 added pixels, so both share the extra height.
    QTRY_VERIFY(lists[0]->height() >= before + 80);
    QVERIFY(lists[1]->height() >= before + 80);
  }
};

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
