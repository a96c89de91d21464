// The Ranking robustness window of the main window: made when the workbench
// opens it, refilled while it stays open, closed when the workbench closes it.
// An edit marks its figures stale; they are made again (about 10 ms) only
// after the edit is painted, so the edit shows as quickly as without the window.

#include "analysis/RankingRobustness.h"
#include "ui/FollowedWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/RobustnessWindow.h"

namespace vlq::ui {

void MainWindow::showRobustness() {
  RobustnessWindow* window = followOpenFlag(this, robustness_, bench_->robustness.open);
  if (!window) return;
  if (bench_->robustness.stale) {
    window->refillAfterPaint([this] { refillRankingRobustness(*bench_); });
    return;
  }
  window->fill(bench_->robustness, toQt(bench_->tr(TextId::UiFace)));
  window->show();
}

}  // namespace vlq::ui
