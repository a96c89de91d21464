#include <QApplication>
#include <QFileInfo>

#include "app/SettingsFile.h"
#include "ui/CommandLine.h"
#include "ui/EarlyStart.h"
#include "ui/MainWindow.h"

namespace {

// An installed program keeps the user's settings in the user's configuration
// folder (see settingsFileFor); one run from its build tree, beside it.
vlq::SettingsFile settingsFile() {
  const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
  return vlq::settingsFileFor(vlq::settingsPlaceOf(programFolder),
                              [](const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); });
}

// Until the user chooses a language, the window speaks the locale's; the
// start records it, and the saved choice wins from then on.
class LocaleLanguageSettings : public vlq::Settings {
 public:
  explicit LocaleLanguageSettings(vlq::Settings& stored) : stored_(stored) {}
  std::string read(const std::string& key) const override {
    std::string value = stored_.read(key);
    if (key != "Lan") return value;
    return vlq::startLanguage(value, vlq::localeVariables()) == vlq::Language::English ? "EN" : "CN";
  }
  void write(const std::string& key, const std::string& value) override { stored_.write(key, value); }

 private:
  vlq::Settings& stored_;
};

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
  // Wayland compositors match the window to its desktop entry (name and icon) by this.
  QGuiApplication::setDesktopFileName("org.velquor.Velquor");
  // Read again: the application object took out the arguments that were Qt's.
  const vlq::ui::StartRequest request = vlq::ui::handleCommandLine(vlq::ui::argumentsOf(argc, argv));
  if (request.finished) return request.exitCode;
  vlq::SettingsFile settings = settingsFile();
  LocaleLanguageSettings windowSettings(settings);
  vlq::ui::MainWindow window(windowSettings, startTick);
  window.setMailSettingsSource([user = settings.path(), systemWide = settings.basePath()] {
    vlq::MailSettingsReading reading = vlq::loadMailSettings(user);
    // The system-wide default may name the server for every user.
    if (!reading.settings && !systemWide.empty()) {
      vlq::MailSettingsReading shared = vlq::loadMailSettings(systemWide);
      if (shared.settings) return shared;
    }
    return reading;
  });
  window.show();
  vlq::ui::openAtStartUp(window, request.openPath);
  return app.exec();
}
