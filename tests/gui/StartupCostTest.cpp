// What a start-up loads and writes, seen from a fresh process: in either
// language no CJK font file of the system, no image plugin and no libcurl, and
// no settings write when nothing changed. And when it skips the session-bus
// launch.

#include <sys/stat.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/Clock.h"
#include "app/SettingsFile.h"
#include "ui/EarlyStart.h"
#include "ui/MainWindow.h"

using namespace vlq;

namespace {

// The files this process has mapped whose path contains `part`.
QStringList mappedFiles(const QString& part) {
  std::ifstream maps("/proc/self/maps");
  QStringList found;
  for (std::string line; std::getline(maps, line);) {
    const QString text = QString::fromStdString(line);
    const int slash = text.indexOf('/');
    if (slash >= 0 && text.mid(slash).contains(part, Qt::CaseInsensitive) && !found.contains(text.mid(slash)))
      found << text.mid(slash);
  }
  return found;
}

ino_t inodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

class StartupCostTest : public QObject {
  Q_OBJECT

 private slots:
  void startLoadsOnlyWhatItShows_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "EN";
    QTest::newRow("Chinese") << "CN";
  }

  void startLoadsOnlyWhatItShows() {
    QFETCH(QString, language);
    QTemporaryDir folder;
    const std::string path = folder.filePath("config.ini").toStdString();
    std::ofstream(path, std::ios::binary) << "[Settings]\r\nLan=" << language.toStdString() << "\r\nTheme=3\r\n";
    const ino_t before = inodeOf(path);

    SettingsFile settings(path);
    ui::MainWindow window(settings, Clock::system().tick());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();  // every visible control painted once; grab() would also lay out the closed menus
    QCoreApplication::processEvents();

    QCOMPARE(mappedFiles("/fonts/opentype/noto/"), QStringList());
    QCOMPARE(mappedFiles("/imageformats/"), QStringList());
    QCOMPARE(mappedFiles("/iconengines/"), QStringList());
    QCOMPARE(mappedFiles("libcurl"), QStringList());
    QCOMPARE(inodeOf(path), before);  // a save would have renamed a new file over it
  }

  void busLaunchSkippedOnlyWhereItMustFail_data() {
    QTest::addColumn<bool>("addressSet");
    QTest::addColumn<bool>("socketExists");
    QTest::addColumn<bool>("launcherFound");
    QTest::addColumn<QString>("address");
    const QString missing = "unix:path=/run/user/1000/bus";
    QTest::newRow("nothing to find or start") << false << false << false << missing;
    QTest::newRow("address given") << true << false << false << "";
    QTest::newRow("socket there") << false << true << false << "";
    QTest::newRow("launcher there") << false << false << true << "";
  }

  void busLaunchSkippedOnlyWhereItMustFail() {
    QFETCH(bool, addressSet);
    QFETCH(bool, socketExists);
    QFETCH(bool, launcherFound);
    QFETCH(QString, address);
    ui::SessionBusPlaces places{addressSet, "/run/user/1000/bus", socketExists, launcherFound};
    QCOMPARE(QString::fromStdString(ui::unreachableBusAddress(places)), address);
  }
};

QTEST_MAIN(StartupCostTest)
#include "StartupCostTest.moc"
