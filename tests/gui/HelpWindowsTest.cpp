// The Help menu's windows and the program icon, offscreen, in both languages.

#include <QApplication>
#include <QtTest>
#include <memory>

#include "fakes/FakeShell.h"
#include "ui/MainWindow.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private:
  test::MemorySettings settings_;
  std::unique_ptr<MainWindow> window_;

  MainWindow& start(Command language) {
    window_ = std::make_unique<MainWindow>(settings_, Clock::system().tick());
    window_->show();
    window_->run(language);
    return *window_;
  }

 private slots:
  void cleanup() { window_.reset(); }

  // The title bar and the task switcher find the icon at every size they ask for.
  void theWindowCarriesTheProgramIcon() {
    MainWindow& w = start(Command::English);
    const QIcon icon = w.windowIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // Not a blank square: the roof's outline is drawn in dark blue.
    const QImage picture = icon.pixmap(256).toImage();
    QCOMPARE(picture.pixelColor(128, 20).alpha(), 255);
    QVERIFY(picture.pixelColor(128, 20).blue() > picture.pixelColor(128, 20).red());
  }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
