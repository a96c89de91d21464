// Starts the editor as a user would and leaves after its first painted frame.

#include <QDir>

#include "StartupProbe.h"
#include "app/SettingsFile.h"
#include "ui/EarlyStart.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

int main(int argc, char** argv) {
  const std::uint32_t startTick = vlq::Clock::system().tick();
  vlq::ui::beginStart();
  QApplication app(argc, argv);
  vlq::SettingsFile settings(QDir::tempPath().toStdString() + "/velquor-startup-probe.ini");
  vlq::ui::MainWindow window(settings, startTick);
  probe::FirstPaint firstPaint(window.sheetView().viewport());
  window.show();
  return app.exec();
}
