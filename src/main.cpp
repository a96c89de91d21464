#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/SettingsFile.h"
#include "ui/CommandLine.h"
#include "ui/EarlyStart.h"
#include "ui/MainWindow.h"

namespace {

// "config.ini" beside the program; when the program's folder cannot be written
// (an installed program), changes go to the user's configuration folder.
vlq::SettingsFile settingsFile() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return vlq::settingsFileFor(programFolder.toStdString(), QFileInfo(programFolder).isWritable(),
                              userFolder.toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::uint32_t startTick = vlq::Clock::system().tick();
  QStringList arguments;
  for (int n = 0; n < argc; ++n) arguments << QString::fromLocal8Bit(argv[n]);
  // Exports, help and the version run where no display is.
  if (vlq::ui::runsWithoutWindow(arguments)) qputenv("QT_QPA_PLATFORM", "offscreen");
  vlq::ui::beginStart();  // after the last change to the environment
  QApplication app(argc, argv);
  QApplication::setApplicationName("velquor");
  const vlq::ui::StartRequest request = vlq::ui::handleCommandLine(QApplication::arguments());
  if (request.finished) return request.exitCode;
  vlq::SettingsFile settings = settingsFile();
  vlq::ui::MainWindow window(settings, startTick);
  window.setMailSettingsSource([user = settings.path(), beside = settings.basePath()] {
    vlq::MailSettingsReading reading = vlq::loadMailSettings(user);
    // An installed program's own file may name the server for every user.
    if (!reading.settings && !beside.empty()) {
      vlq::MailSettingsReading shared = vlq::loadMailSettings(beside);
      if (shared.settings) return shared;
    }
    return reading;
  });
  window.show();
  vlq::ui::openAtStartUp(window, request.openPath);
  return app.exec();
}
