// The system clipboard for real: an X server of the test's own (Xvfb), text
// put there and read back by xclip, as another program would, and the
// window's Paste and Copy in between.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include "fakes/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::MainWindow;

namespace {

// Why the tests cannot run here, or empty.
QString missingTools;

// Puts `text` on the clipboard as another program: xclip, kept in the
// foreground to serve it until `xclip` (the process) ends.
bool offerText(QProcess& xclip, const QByteArray& text) {
  xclip.start("xclip", {"-quiet", "-selection", "clipboard"});
  if (!xclip.waitForStarted()) return false;
  xclip.write(text);
  xclip.closeWriteChannel();
  return true;
}

// What another program reads from the clipboard. The event loop turns
// meanwhile, so that the window can answer when it owns the clipboard.
QString readText() {
  QProcess xclip;
  xclip.start("xclip", {"-o", "-selection", "clipboard"});
  if (!xclip.waitForStarted()) return {};
  QElapsedTimer waited;
  waited.start();
  while (xclip.state() != QProcess::NotRunning && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    xclip.waitForFinished(20);
  }
  return QString::fromUtf8(xclip.readAllStandardOutput());
}

}  // namespace

class ClipboardTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  const std::string& text(int r, int c) { return window_->workbench().sheet.text(r, c); }

 private slots:
  void init() {
    if (!missingTools.isEmpty()) QSKIP(qPrintable(missingTools));
  }
  void cleanup() { window_.reset(); }

  // Rows from another program land in the grid; a range copied back out is
  // what that program reads, tab-separated, one line per row.
  void pasteFromAndCopyToAnotherProgram() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Yes);
    type(7, 18, "2");
    type(8, 18, "1");
    const QByteArray rows = "9\t3\n1\t9\n";
    QProcess otherProgram;
    QVERIFY(offerText(otherProgram, rows));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QString(rows), 10000);

    w.sheetView().moveCurrentCell(7, 21);
    w.run(ui::Command::Paste);
    QCOMPARE(text(7, 21), std::string("9"));
    QCOMPARE(text(7, 24), std::string("3"));
    QCOMPARE(text(8, 21), std::string("1"));
    QCOMPARE(text(8, 24), std::string("9"));
    QCOMPARE(text(22, 21), std::string("19"));  // recalculated: 2 * 9 + 1 * 1

    // Row 8 alone, so that what xclip reads can only come from the window.
    w.sheetView().moveCurrentCell(8, 21);
    QTest::mouseClick(w.sheetView().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      w.sheetView().visualRect(w.sheetView().model()->index(8, 24)).center());
    QCOMPARE(w.workbench().selection, (Block{8, 21, 8, 24}));
    // The X server takes a new owner of the clipboard only with a time after
    // the last owner's: a real key press brings the window such a time, a
    // simulated one does not, the notice of a changed title does.
    w.setWindowTitle(w.windowTitle() + " ");
    QTest::qWait(100);
    w.run(ui::Command::Copy);
    QCOMPARE(readText(), QString("1\t9\n"));
  }
};

namespace {

// Xvfb on the first free display from :200 on (the window manager test takes
// :150 on), gone with the test.
struct XServer {
  QProcess server;
  QString display;

  bool start() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) return false;
    for (int n = 200; n < 250 && display.isEmpty(); ++n) {
      if (QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
      server.start(xvfb, {QString(":%1").arg(n), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
      const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
      QElapsedTimer waited;
      waited.start();
      while (server.state() != QProcess::NotRunning && waited.elapsed() < 10000 && !QFileInfo::exists(socket))
        QThread::msleep(20);
      if (server.state() != QProcess::NotRunning && QFileInfo::exists(socket)) {
        display = QString(":%1").arg(n);
      } else {
        server.kill();
        server.waitForFinished();
      }
    }
    return !display.isEmpty();
  }

  ~XServer() {
    if (server.state() == QProcess::NotRunning) return;
    server.terminate();
    if (!server.waitForFinished(3000)) {
      server.kill();
      server.waitForFinished();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  XServer x;
  if (QStandardPaths::findExecutable("xclip").isEmpty()) {
    missingTools = "xclip is needed (scripts/setup-common.sh installs it)";
  } else if (!x.start()) {
    missingTools = "Xvfb is needed (scripts/setup-common.sh installs it)";
  } else {
    qputenv("DISPLAY", x.display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  int code = 0;
  {
    QApplication app(argc, argv);
    ClipboardTest test;
    code = QTest::qExec(&test, argc, argv);
  }
  return code;
}

#include "ClipboardTest.moc"
