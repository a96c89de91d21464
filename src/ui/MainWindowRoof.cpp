// The roof area of the main window: pens, marks, their screen-reader names
// and the All correlations window.

#include <QCheckBox>
#include <array>
#include <string>

#include "roof/Correlations.h"
#include "sheet/Regions.h"
#include "ui/CorrelationsWindow.h"
#include "ui/MainWindow.h"
#include "ui/PenPanel.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"

namespace vlq::ui {

void MainWindow::showRoof() {
  const Workbench& b = *bench_;
  const QString face = toQt(b.tr(TextId::UiFace));
  pens_->showPens(b);
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setState(b.roof.GetState(m));
  if (b.overview.open) {
    if (!correlations_) {
      // A closed window is deleted only at the next turn of the event loop. It
      // is let go at once, so that opening it again before then makes a new one
      // instead of showing the one about to go.
      auto* window = new CorrelationsWindow(this);
      connect(window, &CorrelationsWindow::closedByUser, this, [this, window] {
        if (correlations_ != window) return;
        correlations_ = nullptr;
        bench_->overview.open = false;
      });
      correlations_ = window;
    }
    correlations_->fill(b.overview, face);
    correlations_->show();
    correlations_->raise();
  } else if (correlations_) {
    std::exchange(correlations_, nullptr)->close();
  }
}

void MainWindow::describeMarks(bool force) {
  // Labels are refreshed after every edit; the names the marks tell rarely change.
  std::array<std::string, region::kTechnicalCount + 1> names;
  for (int j = 1; j <= region::kTechnicalCount; ++j) names[j] = bench_->labels[j + 1].caption;
  if (!force && names == describedNames_) return;
  describedNames_ = names;
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setAccessibleName(toQt(markDescription(*bench_, m)));
}

}  // namespace vlq::ui
