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

// Without a window only a fatal error of Qt's gets through.
QtMessageHandler qtLog = nullptr;
void quietLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && qtLog) qtLog(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::uint32_t startTick = vlq::Clock::system().tick();
  // Exports, help and the version run where no display is, and what they
  // print is theirs alone: Qt's notes (an unset XDG_RUNTIME_DIR, say) stay off
  // standard error. The program's own failures are printed, not logged.
  if (vlq::ui::runsWithoutWindow(vlq::ui::argumentsOf(argc, argv))) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtLog = qInstallMessageHandler(quietLog);
  }
  vlq::ui::beginStart();  // after the last change to the environment
  QApplication app(argc, argv);
  QApplication::setApplicationName("velquor");
  // Read again: the application object took out the arguments that were Qt's.
  const vlq::ui::StartRequest request = vlq::ui::handleCommandLine(vlq::ui::argumentsOf(argc, argv));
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
