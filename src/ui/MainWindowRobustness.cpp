// The Ranking robustness window of the main window: made when the workbench
// opens it, refilled while it stays open, closed when the workbench closes it.

#include "ui/FollowedWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/RobustnessWindow.h"

namespace vlq::ui {

void MainWindow::showRobustness() {
  if (RobustnessWindow* window = followOpenFlag(this, robustness_, bench_->robustness.open)) {
    window->fill(bench_->robustness, toQt(bench_->tr(TextId::UiFace)));
    window->show();
  }
}

}  // namespace vlq::ui
