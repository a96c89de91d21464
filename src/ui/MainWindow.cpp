#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <thread>
#include <utility>

#include "analysis/Charts.h"
#include "app/Settings.h"
#include "app/StartUp.h"
#include "app/Zoom.h"
#include "document/Autosave.h"
#include "document/DocumentCommands.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "editing/RangeCommands.h"
#include "roof/Correlations.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"
#include "ui/AccessibleRoles.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/CommandDispatch.h"
#include "ui/Controls.h"
#include "ui/CorrelationsWindow.h"
#include "ui/EvaluationChart.h"
#include "ui/Fonts.h"
#include "ui/HelpWindows.h"
#include "ui/MemoWindow.h"
#include "ui/PairwiseWindow.h"
#include "ui/PenPanel.h"
#include "ui/ProgramIcon.h"
#include "ui/QtConvert.h"
#include "ui/RobustnessWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetModel.h"
#include "ui/SheetView.h"
#include "ui/StatusPanes.h"
#include "ui/ToolbarStrip.h"
#include "ui/WindowTheme.h"

namespace vlq::ui {

namespace {

// The settings that bring the window back as the user left it.
constexpr const char* kWindowPlaceKey = "WindowPlace";
constexpr const char* kWindowMaximizedKey = "WindowMaximized";
// Room kept around what is scrolled on view.
constexpr int kOnViewRoom = 8;
// The position box's text at 100 %.
constexpr int kPositionPixelSize = 12;

}  // namespace

MainWindow::MainWindow(Settings& settings, std::uint32_t startTick, QWidget* parent)
    : QMainWindow(parent), shell_(*this) {
  // The menu bar asks the session bus about a global menu. Connecting waits on
  // the bus (or on a failed attempt to start one), so it runs while the fonts
  // load, and the menu bar finds the connection made.
  std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
  installProgramStyle();
  installFaceStandIns();
  installAccessibleRoles();
  bench_ = std::make_unique<Workbench>(shell_, settings);
  bench_->setAutosaveTimer(autosaveTimer_);
  // The secondary windows take it from here.
  setWindowIcon(programIcon());
  sessionBus.join();
  buildControls();
  placeControls();
  connectSignals();
  startUp(*bench_, startTick);
  onClockTick(*bench_);
  clockTimer_.start(1000);
}

MainWindow::~MainWindow() {
  // The model stops listening to the sheet before either goes away.
  delete sheetView_;
  sheetView_ = nullptr;
  model_.reset();
}

void MainWindow::buildControls() {
  menus_ = new MainMenus(*menuBar());
  help_ = new HelpWindows(*this, *bench_);
  help_->showLinks(*menus_);

  // The area scrolls as one, so the roof stays above its columns; a window
  // that holds the whole layout shows no scroll bars.
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  client_ = new QWidget;
  scroller_->setWidget(client_);
  setCentralWidget(scroller_);

  model_ = std::make_unique<SheetModel>(bench_->sheet);
  sheetView_ = new SheetView(*model_, client_);

  for (int k = 1; k <= Workbench::kLabelCount; ++k) labels_[k] = new CaptionLabelWidget(k, client_);
  for (int i = 0; i < 2; ++i) charts_[i] = new EvaluationChart(client_);

  toolbar_ = new ToolbarStrip(client_);
  topSeparator_ = makeLine(client_, true);
  leftFrameLine_ = makeLine(client_, false);
  rightFrameLine_ = makeLine(client_, false);
  pens_ = new PenPanel(client_);

  cellPosition_ = new QLineEdit(client_);
  cellPosition_->setReadOnly(true);
  cellPosition_->setAlignment(Qt::AlignCenter);
  cellPosition_->setFocusPolicy(Qt::NoFocus);

  for (int n = 1; n <= 8; ++n) {
    highlightLines_[n] = new QFrame(client_);  // a decoration to screen readers
    highlightLines_[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlightLines_[n]->setAutoFillBackground(true);
    highlightLines_[n]->hide();
  }

  busyPicture_ = new QLabel(client_);
  busyPicture_->setPixmap(busyPixmap());
  busyPicture_->hide();

  roofCanvas_ = new RoofCanvas(client_);
  for (EvaluationChart* chart : charts_) chart->raise();

  statusPanes_ = new StatusPanes(*statusBar());
}

void MainWindow::placeControls() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  ScreenMetrics& metrics = screenMetrics_;
  metrics.screenWidth = available.width();
  metrics.screenHeight = available.height();
  metrics.frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  metrics.frameHeight = metrics.frameWidth;
  // The title bar is drawn by the window manager; the menu bar sits inside the window.
  metrics.captionHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) + menuBar()->sizeHint().height();
  metrics.statusBarHeight = statusBar()->sizeHint().height();
  layout_ = computeMainLayout(metrics, parseZoomSetting(bench_->settings().read(kZoomSettingKey)));

  // A window manager frames the window outside its geometry; the restored
  // window keeps that frame, title bar and close box, on the screen. The
  // frame is not known before the window is shown: the style's measures
  // stand in for it.
  const int border = metrics.frameWidth;
  const FrameMargins frame{border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
  const Rect restored = restoredWindowPlace({available.x(), available.y(), available.width(), available.height()},
                                            parseWindowPlace(bench_->settings().read(kWindowPlaceKey)), frame);
  setGeometry(toQRect(restored));
  restoredPlace_ = geometry();
  if (bench_->settings().read(kWindowMaximizedKey) != "0") setWindowState(windowState() | Qt::WindowMaximized);
  // The window's own parts keep their sizes at every zoom.
  const MainLayout& l = layout_;
  topSeparator_->setGeometry(toQRect(l.topSeparator));
  busyPicture_->setGeometry(toQRect(l.busyPicture));
  toolbar_->place(l.toolbar);
  statusPanes_->place(l.window.width);
  placeDrawing();
}

void MainWindow::placeDrawing() {
  const MainLayout& l = layout_;
  client_->setMinimumSize(l.client.width, l.client.height);
  leftFrameLine_->setGeometry(toQRect(l.leftFrameLine));
  rightFrameLine_->setGeometry(toQRect(l.rightFrameLine));
  roofCanvas_->setGeometry(toQRect(l.roof));
  roofCanvas_->setGeometryFor(l.unitWidth, l.zoomPercent);
  QFont positionFont = cellPosition_->font();
  positionFont.setPixelSize(std::max(1, qRound(kPositionPixelSize * l.fontScale)));
  cellPosition_->setFont(positionFont);
  cellPosition_->setGeometry(toQRect(l.cellPositionBox));
  pens_->place(l);

  model_->setFontScale(l.fontScale);
  // Every column one unit wide while the labels are placed; the triplets come with the layout.
  sheetView_->setGeometry(toQRect(l.grid));
  sheetView_->setUnits(l.unitWidth, l.rowHeight);
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    labels_[k]->setGeometry(toQRect(captionLabelRect(k, l.grid.left, l.grid.top, l.unitWidth, l.rowHeight)));
    labels_[k]->setFontPixelSize(std::max(1, qRound(CaptionLabelWidget::kDefaultPixelSize * l.fontScale)));
  }
  bench_->lines.setGeometry(l.grid.left, l.grid.top, l.unitWidth, l.rowHeight);
}

void MainWindow::setZoom(int percent) {
  percent = clampZoom(percent);
  if (percent == layout_.zoomPercent) return;
  layout_ = computeMainLayout(screenMetrics_, percent);
  // Lines placed for the old size would point beside their cells.
  hideHighlightLines(*bench_);
  placeDrawing();
  bench_->settings().write(kZoomSettingKey, zoomSettingText(percent));
  refresh(kRefreshCharts | kRefreshRoof | kRefreshCellPosition | kRefreshLines);
  // The cell the user works on stays on view, scrolled within the new size's
  // range: the scroll area learns that size from a posted layout request.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const CellPos cell = bench_->currentCell;
  keepCellVisible(cell.row, cell.column);
}

void MainWindow::runOwnCommand(Command command) {
  switch (command) {
    case Command::PairwiseImportance:
      showPairwise();
      break;
    case Command::ZoomIn:
      setZoom(nextZoom(layout_.zoomPercent, ZoomDirection::In));
      break;
    case Command::ZoomOut:
      setZoom(nextZoom(layout_.zoomPercent, ZoomDirection::Out));
      break;
    case Command::ActualSize:
      setZoom(kDefaultZoom);
      break;
    case Command::FitToWindow: {
      // The room with no scroll bars, which a fitting layout does not need.
      const QSize room = scroller_->maximumViewportSize();
      setZoom(fitZoom(screenMetrics_, room.width(), room.height()));
      break;
    }
    default:  // only the main window's own commands come here (runnerOf)
      break;
  }
}

void MainWindow::showPairwise() {
  if (pairwise_) {
    pairwise_->raise();
    return;
  }
  pairwise_ = new PairwiseWindow(*bench_, this);
  pairwise_->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+wheel zooms, a step a notch, wherever over the drawing it turns.
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      wheelSteps_ += wheel->angleDelta().y();
      // A touchpad sends many small deltas: a step for each whole notch.
      while (std::abs(wheelSteps_) >= QWheelEvent::DefaultDeltasPerStep) {
        const bool in = wheelSteps_ > 0;
        wheelSteps_ -= in ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
        run(in ? Command::ZoomIn : Command::ZoomOut);
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::connectSignals() {
  sheetView_->viewport()->installEventFilter(this);
  scroller_->viewport()->installEventFilter(this);
  connect(menus_, &MainMenus::triggered, this, &MainWindow::run);
  // A recent file goes the way of File > Open: the typing is committed first.
  connect(menus_, &MainMenus::recentChosen, this, [this](int index) {
    if (!sheetView_->commitOpenEditor()) return;
    Workbench::RefreshBatch batch(*bench_);
    if (index < 0) {
      clearRecentFiles(*bench_);
    } else {
      openRecentFile(*bench_, index);
    }
    bench_->refresh(kRefreshMenus);
  });
  connect(model_.get(), &SheetModel::cellEdited, this, [this] { FinishCellEdit(*bench_); });
  connect(sheetView_, &SheetView::editingStarted, this, [this](int row, int column) {
    onEditingStarted(*bench_, {row, column});
  });
  connect(sheetView_, &SheetView::currentCellChanged, this, [this](int row, int column) {
    onCurrentCellChanged(*bench_, {row, column});
    keepCellVisible(row, column);
  });
  connect(sheetView_, &SheetView::cellDoubleClicked, this, [this](int row, int column) {
    onSheetDoubleClicked(*bench_, {row, column});
  });
  connect(sheetView_, &SheetView::deletePressed, this, [this] { clearSelection(*bench_); });
  connect(sheetView_, &SheetView::rangeSelected, this, [this](Block range) { onSelectionChanged(*bench_, range); });
  connect(sheetView_, &SheetView::nameKeyPressed, this, [this](int label) { onLabelDoubleClick(*bench_, label); });
  connect(sheetView_, &SheetView::focusLost, this, [this] { hideHighlightLines(*bench_); });
  connect(sheetView_, &SheetView::cellClicked, this, [this](int row, int column) {
    OnSheetClicked(*bench_, {row, column});
  });
  connect(sheetView_, &SheetView::mouseMoved, this, [this] { OnSheetMouseMove(*bench_); });
  connect(sheetView_, &SheetView::rightPressed, this, [this](QPoint global) { menus_->editMenu()->popup(global); });
  connect(sheetView_, &SheetView::rightReleased, this, [this] { ClearPairHighlight(*bench_); });
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    connect(labels_[k], &CaptionLabelWidget::mouseMoved, this, [this](int label) { onLabelMouseMove(*bench_, label); });
    connect(labels_[k], &CaptionLabelWidget::leftPressed, this, [this](int label) {
      if (label >= 2 && label <= 24) sheetView_->setFocus(Qt::MouseFocusReason);
      onLabelLeftPress(*bench_, label);
    });
    connect(labels_[k], &CaptionLabelWidget::doubleClicked, this,
            [this](int label) { onLabelDoubleClick(*bench_, label); });
    connect(labels_[k], &CaptionLabelWidget::rightPressed, this, [this](int label, QPoint global) {
      if (label < 2 || label > 24) return;
      menus_->editMenu()->popup(global);
      onLabelRightPress(*bench_, label);
    });
  }
  connect(pens_, &PenPanel::clicked, this, [this](int box, bool checked) { onPenClicked(*bench_, box, checked); });
  for (int m = 1; m <= kMarkCount; ++m) {
    CorrelationMarkWidget& mark = roofCanvas_->mark(m);
    connect(&mark, &CorrelationMarkWidget::leftPressed, this, [this](int n) { onMarkLeftPress(*bench_, n); });
    connect(&mark, &CorrelationMarkWidget::rightPressed, this, [this](int n) { onMarkRightPress(*bench_, n); });
    connect(&mark, &CorrelationMarkWidget::rightReleased, this, [this](int) { onMarkRightRelease(*bench_); });
    connect(&mark, &CorrelationMarkWidget::mouseMoved, this, [this](int n) { onMarkMouseMove(*bench_, n); });
  }
  connect(roofCanvas_, &RoofCanvas::rightReleased, this, [this] { ClearPairHighlight(*bench_); });
  connectRoofKeys();
  connect(toolbar_, &ToolbarStrip::clicked, this, [this](int button) {
    static constexpr Command kCommands[] = {Command::New,  Command::New,  Command::Open,
                                            Command::Save, Command::Redo, Command::Undo};
    run(kCommands[button]);
  });
  for (int i = 0; i < 2; ++i) {
    connect(charts_[i], &EvaluationChart::doubleClicked, this, [this] { OnChartDoubleClicked(*bench_); });
    connect(charts_[i], &EvaluationChart::mouseMoved, this, [this, i] { OnChartMouseMove(*bench_, i); });
    connect(charts_[i], &EvaluationChart::rightButtonReleased, this, [this] { ClearPairHighlight(*bench_); });
  }
  connect(toolbar_, &ToolbarStrip::intervalEdited, this, [this](const QString& text) {
    const int messages = shell_.dialogs().messagesShown();
    onAutosaveIntervalEdited(*bench_, fromQt(text));
    if (shell_.dialogs().messagesShown() != messages) toolbar_->selectRefusedInterval();
  });
  connect(toolbar_, &ToolbarStrip::intervalFocused, this, [this] { onAutosaveBoxFocused(*bench_); });
  connect(toolbar_, &ToolbarStrip::autosaveHovered, this,
          [this](int control) { onAutosaveMouseMove(*bench_, control); });
  connect(&clockTimer_, &QTimer::timeout, this, [this] { onClockTick(*bench_); });
  // A roof mark, a pen box or the autosave box that takes the keyboard comes
  // on view; the sheet keeps its current cell on view itself.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && client_->isAncestorOf(now) && now != sheetView_ && !sheetView_->isAncestorOf(now))
      scroller_->ensureWidgetVisible(now, kOnViewRoom, kOnViewRoom);
  });
}

void MainWindow::run(Command command) {
  // What is still being typed belongs to the document the command acts on;
  // a refused value stops the command, its message has told why.
  if (!sheetView_->commitOpenEditor()) return;
  {
    // The command's refresh and the menus' own come as one.
    Workbench::RefreshBatch batch(*bench_);
    switch (runnerOf(command)) {
      case CommandRunner::FeedbackWindow:
        openFeedback();
        break;
      case CommandRunner::HelpWindows:
        help_->run(command);
        break;
      case CommandRunner::Workbench:
        runCommand(*bench_, command);
        break;
      case CommandRunner::MainWindow:
        runOwnCommand(command);
        break;
    }
    bench_->refresh(kRefreshMenus);
  }
  // The menu item brings the memo window to the front, ready for typing.
  if (command == Command::Memo && memo_) memo_->activateWindow();
  // Opened again from the menu, the analysis comes to the front; refills after edits leave it where it is.
  if (command == Command::RankingRobustness && robustness_) robustness_->raise();
}

void MainWindow::onAutosaveTimeout() {
  // The file dialog of an untitled document waits until the typing in a cell
  // is done; a titled document is written as it stands, the editor stays open.
  if (bench_->currentPath.empty() && sheetView_->isEditing()) return;
  onAutosaveTick(*bench_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The document commands decide: they ask, save if told to, and end the
  // program themselves; otherwise the window stays.
  if (sheetView_->commitOpenEditor() && onCloseRequest(*bench_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) ClearPairHighlight(*bench_);
  QMainWindow::mouseReleaseEvent(event);
}

void MainWindow::keepCellVisible(int row, int column) {
  if (!Sheet::valid(row, column)) return;
  const QRect cell = sheetView_->visualRect(model_->index(row, column));
  if (cell.isEmpty()) return;
  const QRect inClient(sheetView_->viewport()->mapTo(client_, cell.topLeft()), cell.size());
  // The far corner first, then the near one: a block wider than the window shows its start.
  scroller_->ensureVisible(inClient.right(), inClient.bottom(), kOnViewRoom, kOnViewRoom);
  scroller_->ensureVisible(inClient.left(), inClient.top(), kOnViewRoom, kOnViewRoom);
}

void MainWindow::placeBusyPicture() {
  const QRect onView(QPoint(scroller_->horizontalScrollBar()->value(), scroller_->verticalScrollBar()->value()),
                     scroller_->viewport()->size());
  QRect place = toQRect(layout_.busyPicture);
  if (!onView.contains(place)) place.moveCenter(onView.center());
  busyPicture_->setGeometry(place);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  noteRestoredPlace();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  noteRestoredPlace();
}

void MainWindow::noteRestoredPlace() {
  if (isVisible() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    restoredPlace_ = geometry();
}

void MainWindow::rememberPlace() {
  Settings& settings = bench_->settings();
  noteRestoredPlace();
  const QRect& place = restoredPlace_;
  if (place.isValid())
    settings.write(kWindowPlaceKey, windowPlaceText({place.x(), place.y(), place.width(), place.height()}));
  settings.write(kWindowMaximizedKey, isMaximized() ? "1" : "0");
}

std::unique_ptr<QFileDialog> MainWindow::makeFileDialog(Shell::FileMode mode, const std::string& preset) {
  return shell_.dialogs().makeFileDialog(mode, preset);
}

PairwiseWindow* MainWindow::pairwiseWindow() { return pairwise_; }
QToolButton& MainWindow::toolButton(int button) { return toolbar_->button(button); }
QCheckBox& MainWindow::penBox(int box) { return pens_->box(box); }
QLabel& MainWindow::penLegend(int box) { return pens_->legend(box); }
QLabel& MainWindow::statusPane(int pane) { return statusPanes_->pane(pane); }
QLabel& MainWindow::autosaveCaption() { return toolbar_->autosaveCaption(); }
QLineEdit& MainWindow::autosaveBox() { return toolbar_->autosaveBox(); }

}  // namespace vlq::ui
