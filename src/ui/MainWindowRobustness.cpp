// The Ranking robustness window of the main window: made when the workbench
// opens it, refilled while it stays open, closed when the workbench closes it.

#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/RobustnessWindow.h"

namespace vlq::ui {

void MainWindow::showRobustness() {
  RobustnessView& view = bench_->robustness;
  if (view.open) {
    if (!robustness_) {
      // Let go at once when closed, as the All correlations window is.
      auto* window = new RobustnessWindow(this);
      connect(window, &RobustnessWindow::closedByUser, this, [this, window] {
        if (robustness_ != window) return;
        robustness_ = nullptr;
        bench_->robustness.open = false;
      });
      robustness_ = window;
    }
    robustness_->fill(view, toQt(bench_->tr(TextId::UiFace)));
    robustness_->show();
  } else if (robustness_) {
    std::exchange(robustness_, nullptr)->close();
  }
}

}  // namespace vlq::ui
