// The refresh dispatch of the main window: shows again what a refresh asks
// for, from the workbench, on the window's controls.

#include <QMenuBar>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "analysis/ChartGeometry.h"
#include "app/AccessibleNames.h"
#include "app/Themes.h"
#include "document/Memo.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/Controls.h"
#include "ui/EvaluationChart.h"
#include "ui/FeedbackWindow.h"
#include "ui/HelpWindows.h"
#include "ui/MainWindow.h"
#include "ui/MemoWindow.h"
#include "ui/PenPanel.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"
#include "ui/ShellDialogs.h"
#include "ui/ToolbarStrip.h"
#include "ui/WindowTheme.h"

namespace vlq::ui {

void MainWindow::showLabels() {
  const QString face = toQt(bench_->tr(TextId::UiFace));
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    labels_[k]->showLabel(bench_->labels[k]);
    labels_[k]->setFontFace(face);
    const QString name = toQt(captionLabelName(*bench_, k));
    if (labels_[k]->accessibleName() != name) labels_[k]->setAccessibleName(name);
  }
}

void MainWindow::showCharts() {
  const Workbench& b = *bench_;
  ChartFrame frame;
  frame.canvasLeft = layout_.roof.left;
  frame.canvasWidth = layout_.roof.width;
  frame.canvasHeight = layout_.roof.height;
  frame.gridWidth = layout_.grid.width;
  // The enlarged charts are centred on what is on view, which the window
  // may show only part of; where they are larger, their top left shows.
  const QSize view = scroller_->viewport()->size();
  const QPoint viewTopLeft(scroller_->horizontalScrollBar()->value(), scroller_->verticalScrollBar()->value());
  frame.screenWidth = view.width();
  frame.screenHeight = view.height();
  const ChartPlaces places = placeCharts(frame, b.chartView);
  const ChartFontSizes sizes = chartFonts(b.chartView);
  const QString face = toQt(b.tr(TextId::UiFace));
  const bool enlarged = b.chartView == ChartView::Enlarged;
  const ChartRect rects[] = {places.customer, places.technical};
  const QPoint shift =
      enlarged ? viewTopLeft + QPoint(std::max(0, -places.customer.left), std::max(0, -places.customer.top)) : QPoint();
  for (int i = 0; i < 2; ++i) {
    EvaluationChart* chart = charts_[i];
    chart->setChart(b.charts[i]);
    chart->setFonts(face, sizes.title * layout_.fontScale, sizes.axis * layout_.fontScale);
    chart->setEnlarged(enlarged);
    chart->setGeometry(QRect(rects[i].left, rects[i].top, rects[i].width, rects[i].height).translated(shift));
    // Restacking repaints what the charts overlap: only when the view changes.
    if (b.chartView != shownChartView_) {
      if (enlarged) {
        chart->raise();
      } else {
        chart->lower();
      }
    }
    chart->setVisible(b.chartsVisible);
  }
  shownChartView_ = b.chartView;
}

void MainWindow::showLanguage() {
  const Workbench& b = *bench_;
  menus_->retranslate(b.language());
  keepMenuBarHeight(*menuBar(), b.menus.theme);
  pens_->showLanguage(b);
  toolbar_->showLanguage(b);
  sheetView_->setAccessibleName(toQt(b.tr(TextId::AccessibleSheet)));
  roofCanvas_->setAccessibleName(toQt(b.tr(TextId::AccessibleRoof)));
  cellPosition_->setAccessibleName(toQt(b.tr(TextId::AccessibleCellPosition)));
  busyPicture_->setAccessibleName(toQt(b.tr(TextId::AccessibleBusy)));
}

void MainWindow::showHighlightLines() {
  QPalette palette;
  palette.setColor(QPalette::Window, toQColor(themeColour(bench_->menus.theme)));
  for (int n = 1; n <= 8; ++n) {
    const HighlightLines::Line& line = bench_->lines.line(n);
    QWidget* widget = highlightLines_[n];
    widget->setPalette(palette);
    widget->setGeometry(toQRect(line.rect));
    widget->setVisible(line.visible);
    widget->raise();
  }
}

void MainWindow::showMemoWindow() {
  const ProjectMemo& memo = bench_->memo;
  if (memo.open) {
    if (!memo_) {
      memo_ = new MemoWindow(this);
      memo_->setCloseCheck([this] { return onMemoCloseRequest(*bench_); });
      connect(memo_, &MemoWindow::edited, this, [this](const QString& text) { onMemoEdited(*bench_, fromQt(text)); });
      connect(memo_, &MemoWindow::saveClicked, this, [this] {
        if (sheetView_->commitOpenEditor()) saveMemo(*bench_);
      });
      connect(memo_, &QObject::destroyed, this, [this] { memo_ = nullptr; });
    }
    memo_->fill(memo, toQt(bench_->tr(TextId::UiFace)));
    memo_->show();
    memo_->raise();
  } else if (memo_) {
    memo_->closeQuietly();
  }
}

void MainWindow::refresh(unsigned what) {
  if (what & kRefreshLanguage) {
    // Before the window's own texts: Qt's dialogs opened from now on, and the
    // standard buttons already shown, speak the new language too.
    speakQtLanguage(bench_->language());
    showLanguage();
  }
  // A language switch closes the secondary windows.
  if ((what & kRefreshLanguage) && feedback_) feedback_->close();
  if (what & kRefreshLanguage) {
    help_->closeAll();
    help_->showLinks(*menus_);
  }
  if (what & (kRefreshRoof | kRefreshLanguage)) showRoof();
  if (what & (kRefreshRoof | kRefreshLabels | kRefreshLanguage))
    describeMarks(what & (kRefreshRoof | kRefreshLanguage));
  if (what & kRefreshLabels) showLabels();
  if (what & kRefreshRoofFocus) focusRoofMark();
  if (what & kRefreshCharts) showCharts();
  if (what & kRefreshMemo) showMemoWindow();
  if (what & kRefreshRobustness) showRobustness();
  if (what & kRefreshMenus) menus_->sync(*bench_);
  if (what & kRefreshToolbar) toolbar_->show(*bench_);
  if (what & kRefreshTheme) {
    applyWindowTheme(bench_->menus.theme, menuBar());
    sheetView_->setCurrentCellColour(toQColor(themeColour(bench_->menus.theme)));
  }
  if (what & kRefreshCellPosition) {
    cellPosition_->setText(toQt(bench_->cellPositionText()));
    // A range ("21/100:27/103") is wider than a cell's position: the box
    // grows to its text rather than cutting it, and shrinks back after.
    const QRect usual = toQRect(layout_.cellPositionBox);
    const QMargins margins = cellPosition_->textMargins() + cellPosition_->contentsMargins();
    const int needed = cellPosition_->fontMetrics().horizontalAdvance(cellPosition_->text()) + margins.left() +
                       margins.right() + usual.height();  // the frame and some air
    cellPosition_->setGeometry(usual.adjusted(0, 0, std::max(0, needed - usual.width()), 0));
    cellPosition_->raise();
  }
  if (what & (kRefreshLines | kRefreshTheme)) showHighlightLines();
  if (what & kRefreshSelection) {
    // The range a command chose, with the current cell in it; the view does
    // not report it back.
    sheetView_->selectRange(bench_->selection, bench_->currentCell);
  } else if (what & kRefreshCurrentCell) {
    const CellPos cell = bench_->currentCell;
    if (sheetView_->currentCell() != cell) sheetView_->moveCurrentCell(cell.row, cell.column);
  }
}

}  // namespace vlq::ui
