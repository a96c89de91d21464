#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/SettingsFile.h"
#include "ui/MainWindow.h"

namespace {

// "config.ini" beside the program, or in the user's configuration folder when
// the program's folder cannot be written (an installed program).
QString settingsPath() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QFileInfo folder(programFolder);
  if (folder.isWritable()) return programFolder + "/config.ini";
  const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(configFolder);
  return configFolder + "/config.ini";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::uint32_t startTick = vlq::Clock::system().tick();
  QApplication app(argc, argv);
  QApplication::setApplicationName("velquor");
  const std::string settingsFile = settingsPath().toStdString();
  vlq::SettingsFile settings(settingsFile);
  vlq::ui::MainWindow window(settings, startTick);
  window.setMailSettingsSource([settingsFile] { return vlq::loadMailSettings(settingsFile); });
  window.show();
  return app.exec();
}
