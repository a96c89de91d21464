// The roof area of the main window: pens, marks, their screen-reader names,
// the mark that has the keyboard and the All correlations window.

#include <QCheckBox>
#include <array>
#include <string>

#include "roof/Correlations.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"
#include "ui/CorrelationsWindow.h"
#include "ui/FollowedWindow.h"
#include "ui/MainWindow.h"
#include "ui/PenPanel.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"

namespace vlq::ui {

void MainWindow::showRoof() {
  const Workbench& b = *bench_;
  const QString face = toQt(b.tr(TextId::UiFace));
  pens_->showPens(b);
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setState(b.roof.GetState(m));
  if (CorrelationsWindow* window = followOpenFlag(this, correlations_, bench_->overview.open)) {
    window->fill(correlationOverview(b), face);
    window->show();
    window->raise();
  }
}

void MainWindow::describeMarks(bool force) {
  // Labels are refreshed after every edit; the names the marks tell rarely change.
  std::array<std::string, region::kTechnicalCount + 1> names;
  for (int j = 1; j <= region::kTechnicalCount; ++j) names[j] = bench_->labels[j + 1].caption();
  if (!force && names == describedNames_) return;
  describedNames_ = names;
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setAccessibleName(toQt(markDescription(*bench_, m)));
}

void MainWindow::focusRoofMark() {
  const int m = bench_->keyboardMark;
  if (m >= 1 && m <= kMarkCount) roofCanvas_->mark(m).setFocus(Qt::OtherFocusReason);
}

void MainWindow::connectRoofKeys() {
  connect(roofCanvas_, &RoofCanvas::markFocused, this, [this](int m) { onMarkFocused(*bench_, m); });
  connect(roofCanvas_, &RoofCanvas::markStepped, this, [this](int m, RoofStep step) { onMarkArrow(*bench_, m, step); });
  // A screen reader's press does not move the keyboard out of an open cell editor: it is committed first.
  connect(roofCanvas_, &RoofCanvas::markActivated, this, [this](int m) {
    if (sheetView_->commitOpenEditor()) onMarkActivated(*bench_, m);
  });
  connect(roofCanvas_, &RoofCanvas::leaveRequested, this, [this] { sheetView_->setFocus(Qt::OtherFocusReason); });
}

}  // namespace vlq::ui
