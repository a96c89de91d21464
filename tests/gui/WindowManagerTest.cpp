// The main window under a real window manager: its own X server (Xvfb) with
// openbox, which draws the title bar and frame outside the window. Set
// VLQ_SHOTS to a folder to keep a picture of the screen in each language.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "app/Clock.h"
#include "fakes/FakeShell.h"
#include "fakes/WindowFixture.h"
#include "ui/MainWindow.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

class WindowManagerTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  static void settle() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

 private slots:
  void cleanup() { window_.reset(); }

  void framedWindowFitsTheScreen_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "EN";
    QTest::newRow("Chinese") << "CN";
  }
  // The whole frame, title bar and close box included, is on the screen; the
  // sheet fits above the status bar; a language switch moves nothing.
  void framedWindowFitsTheScreen() {
    QFETCH(QString, language);
    MainWindow& w = startWindow({{"Lan", language.toStdString()}}, Shown::Yes);
    QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));  // a busy machine may take a while
    // The window manager frames the window and maximises it.
    QTRY_VERIFY_WITH_TIMEOUT(w.frameGeometry() != w.geometry() && w.isMaximized(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.frameGeometry(), w.screen()->availableGeometry(), 10000);
    settle();
    const QRect screen = w.screen()->geometry();
    QVERIFY2(screen.contains(w.frameGeometry()), "the frame reaches off the screen");
    QVERIFY2(w.geometry().top() > w.frameGeometry().top(), "no title bar above the window");

    const MainLayout& l = w.layoutGeometry();
    QVERIFY(l.grid.bottom() <= w.centralWidget()->height());
    QVERIFY(w.centralWidget()->mapToGlobal(QPoint(0, w.centralWidget()->height())).y() <=
            w.statusBar()->mapToGlobal(QPoint(0, 0)).y());
    for (int pane = 0; pane < 3; ++pane)
      QCOMPARE(w.statusPane(pane).geometry().right() + 1, w.statusPane(pane + 1).geometry().left());
    QCOMPARE(w.statusPane(vlq::kClockPane).geometry().right() + 1, w.statusBar()->width());

    if (qEnvironmentVariableIsSet("VLQ_SHOTS"))
      w.screen()->grabWindow(0).save(qEnvironmentVariable("VLQ_SHOTS") + "/openbox-" + language + ".png");

    const QPoint client = w.centralWidget()->mapToGlobal(QPoint(0, 0));
    const QRect frame = w.frameGeometry();
    w.run(language == "EN" ? Command::Chinese : Command::English);
    settle();
    QCOMPARE(w.centralWidget()->mapToGlobal(QPoint(0, 0)), client);
    QCOMPARE(w.frameGeometry(), frame);
  }

  void shortBoxesShowTheirWholeTitle_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("text");
    const std::pair<const char*, TextId> texts[] = {{"saved", TextId::SavedSuccessfully},
                                                    {"snapshot failed", TextId::SnapshotFailed},
                                                    {"memo saved", TextId::MemoSaved}};
    for (const char* language : {"EN", "CN"}) {
      for (const auto& [name, text] : texts)
        QTest::newRow((std::string(language) + " " + name).c_str()) << language << static_cast<int>(text);
    }
  }
  // The frame's title bar holds the box's title beside openbox's buttons:
  // the box is as wide as its title in a bold, larger face plus the buttons.
  void shortBoxesShowTheirWholeTitle() {
    QFETCH(QString, language);
    QFETCH(int, text);
    MainWindow& w = startWindow({{"Lan", language.toStdString()}}, Shown::Yes);
    QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
    int boxWidth = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
      QWidget* box = nullptr;
      QTRY_VERIFY_WITH_TIMEOUT((box = QApplication::activeModalWidget()) && box->isVisible(), 10000);
      QTRY_VERIFY_WITH_TIMEOUT(box->frameGeometry() != box->geometry(), 10000);
      settle();
      boxWidth = box->width();
      QFont font = box->font();
      font.setBold(true);
      titleWidth = QFontMetrics(font).horizontalAdvance(box->windowTitle());
      if (qEnvironmentVariableIsSet("VLQ_SHOTS")) {
        const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
        w.screen()->grabWindow(0).save(qEnvironmentVariable("VLQ_SHOTS") + "/box-" + name + ".png");
      }
      static_cast<QDialog*>(box)->accept();
    });
    w.workbench().message(static_cast<TextId>(text), MessageIcon::Information);
    QVERIFY(boxWidth > 0);
    // Room for the title and openbox's icon, minimise, maximise and close buttons.
    QVERIFY2(boxWidth >= titleWidth + 100,
             qPrintable(QString("box %1 px wide, title %2 px").arg(boxWidth).arg(titleWidth)));
  }
};

namespace {

// Xvfb on the first free display from :150 on, and openbox on it.
struct WindowSystem {
  QTemporaryDir folder;
  QProcess server;
  QProcess manager;
  QString display;

  bool start() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || openbox.isEmpty()) {
      qCritical("Xvfb and openbox are needed (scripts/setup-common.sh installs them)");
      return false;
    }
    for (int n = 150; n < 200 && display.isEmpty(); ++n) {
      if (QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
      server.start(xvfb, {QString(":%1").arg(n), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
      QElapsedTimer waited;
      waited.start();
      while (server.state() != QProcess::NotRunning && waited.elapsed() < 10000 &&
             !QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
        QThread::msleep(20);
      if (server.state() != QProcess::NotRunning && QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
        display = QString(":%1").arg(n);
      else
        server.kill(), server.waitForFinished();
    }
    if (display.isEmpty()) return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    manager.setProcessEnvironment(environment);
    // A window mapped while openbox is still taking over the screen may never
    // be exposed: wait until openbox runs its start-up command.
    const QString ready = folder.filePath("openbox-ready");
    manager.start(openbox, {"--startup", "touch " + ready});
    if (!manager.waitForStarted()) return false;
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(ready) && manager.state() != QProcess::NotRunning && waited.elapsed() < 30000)
      QThread::msleep(20);
    return QFileInfo::exists(ready);
  }

  ~WindowSystem() {
    for (QProcess* process : {&manager, &server}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(3000)) process->kill(), process->waitForFinished();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  WindowSystem windows;
  if (!windows.start()) return 1;
  qputenv("DISPLAY", windows.display.toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  int code = 0;
  {
    QApplication app(argc, argv);
    WindowManagerTest test;
    code = QTest::qExec(&test, argc, argv);
  }
  return code;
}

#include "WindowManagerTest.moc"
