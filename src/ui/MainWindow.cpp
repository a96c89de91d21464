#include "ui/MainWindow.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>

#include "analysis/ChartGeometry.h"
#include "analysis/Charts.h"
#include "app/Language.h"
#include "app/StartUp.h"
#include "document/Autosave.h"
#include "analysis/Marking.h"
#include "app/Themes.h"
#include "document/DocumentCommands.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "roof/Correlations.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/CorrelationsWindow.h"
#include "ui/EvaluationChart.h"
#include "ui/QtConvert.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetModel.h"
#include "ui/SheetView.h"
#include "ui/WindowTheme.h"

namespace vlq::ui {

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

QFrame* Line(QWidget* parent, bool horizontal) {
  auto* line = new QFrame(parent);
  line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  line->setStyleSheet("color: #A0A0A0;");
  return line;
}

// An hourglass drawn once: shown while a long step keeps the window disabled.
QPixmap BusyPixmap() {
  QPixmap pixmap(MainLayout::kBusySize, MainLayout::kBusySize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 255, 255, 230));
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
  p.drawEllipse(2, 2, 46, 46);
  const QPolygon glass({QPoint(15, 12), QPoint(35, 12), QPoint(25, 25), QPoint(35, 38), QPoint(15, 38), QPoint(25, 25)});
  p.setBrush(QColor(0xE0, 0xB0, 0x40));
  p.drawPolygon(glass);
  return pixmap;
}

// Fixed-width labels keep their width; the text gets the largest font size
// (13 px down to 8 px) at which it fits. One measurement at 13 px gives the
// size, since glyph widths scale with it; a second one only corrects rounding.
void SetFittedText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  QFont font = label->font();
  const int room = label->width() - 2 * label->frameWidth() - 4;
  font.setPixelSize(13);
  const int full = QFontMetrics(font).horizontalAdvance(text);
  int size = full <= room ? 13 : std::max(8, 13 * room / std::max(full, 1));
  if (size < 13 && size > 8) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) > room) --size;
  }
  font.setPixelSize(size);
  if (label->font() != font) label->setFont(font);
  label->setText(text);
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MainWindow::MainWindow(Settings& settings, std::uint32_t startTick, QWidget* parent) : QMainWindow(parent) {
  bench_ = std::make_unique<Workbench>(*this, settings);
  buildControls();
  placeControls();
  connectSignals();
  StartUp(*bench_, startTick);
  OnClockTick(*bench_);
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
  // Commands whose work is not part of this build yet.
  for (Command c : {Command::ClearRow, Command::ClearColumn, Command::DeleteRow, Command::DeleteColumn,
                    Command::Memo, Command::Report, Command::Snapshot, Command::QuickStart, Command::Example,
                    Command::Feedback, Command::LatestVersion, Command::Certificate, Command::About}) {
    menus_->setAvailable(c, false);
  }

  client_ = new QWidget(this);
  setCentralWidget(client_);

  model_ = std::make_unique<SheetModel>(bench_->sheet);
  sheetView_ = new SheetView(*model_, client_);

  for (int k = 1; k <= Workbench::kLabelCount; ++k) labels_[k] = new CaptionLabelWidget(k, client_);
  for (int i = 0; i < 2; ++i) charts_[i] = new EvaluationChart(client_);

  const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                          QStyle::SP_DialogSaveButton, QStyle::SP_ArrowForward,
                                          QStyle::SP_ArrowBack};
  for (int b = 1; b <= 5; ++b) {
    auto* button = new QToolButton(client_);
    button->setIcon(style()->standardIcon(icons[b - 1]));
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    toolButtons_[b] = button;
  }
  autosaveCaption_ = new QLabel(client_);
  autosaveCaption_->setMouseTracking(true);
  autosaveBox_ = new QLineEdit(client_);
  autosaveBox_->setMaxLength(8);
  shortLine_ = Line(client_, false);
  toolbarUnderline_ = Line(client_, true);
  topSeparator_ = Line(client_, true);
  leftFrameLine_ = Line(client_, false);
  rightFrameLine_ = Line(client_, false);

  const QColor swatch[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor()};
  const QColor legend[] = {QColor(0x00, 0x00, 0x80), QColor(0xC0, 0x60, 0x00), QColor(0xC0, 0xC0, 0xC0)};
  for (int i = 0; i < 3; ++i) {
    penBoxes_[i] = new QCheckBox(client_);
    penSwatches_[i] = new QLabel(client_);
    penSwatches_[i]->setStyleSheet(swatch[i].isValid()
                                       ? QString("background: %1; border: 1px solid #606060;").arg(swatch[i].name())
                                       : QString("background: transparent; border: 1px solid #606060;"));
    penLegends_[i] = new QLabel(client_);
    penLegends_[i]->setStyleSheet(
        // White under the text, the pen's colour glowing at the right end.
        QString("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0.72 white, stop:0.88 %1, stop:1 white);"
                "color: black;")
            .arg(legend[i].name()));
    penLegends_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

  cellPosition_ = new QLineEdit(client_);
  cellPosition_->setReadOnly(true);
  cellPosition_->setAlignment(Qt::AlignCenter);
  cellPosition_->setFocusPolicy(Qt::NoFocus);

  for (int n = 1; n <= 8; ++n) {
    highlightLines_[n] = new QWidget(client_);
    highlightLines_[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlightLines_[n]->setAutoFillBackground(true);
    highlightLines_[n]->hide();
  }

  busyPicture_ = new QLabel(client_);
  busyPicture_->setPixmap(BusyPixmap());
  busyPicture_->hide();

  for (int pane = 0; pane < 4; ++pane) {
    panes_[pane] = new QLabel(statusBar());
    panes_[pane]->setFrameShape(QFrame::StyledPanel);
    panes_[pane]->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(panes_[pane]);
  }
  statusBar()->setSizeGripEnabled(false);
}

void MainWindow::placeControls() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  ScreenMetrics metrics;
  metrics.screenWidth = available.width();
  metrics.screenHeight = available.height();
  metrics.frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  metrics.frameHeight = metrics.frameWidth;
  // The title bar is drawn by the window manager; the menu bar sits inside the window.
  metrics.captionHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) + menuBar()->sizeHint().height();
  metrics.statusBarHeight = statusBar()->sizeHint().height();
  layout_ = ComputeMainLayout(metrics);

  setGeometry(available);
  const MainLayout& l = layout_;
  topSeparator_->setGeometry(ToQRect(l.topSeparator));
  leftFrameLine_->setGeometry(ToQRect(l.leftFrameLine));
  rightFrameLine_->setGeometry(ToQRect(l.rightFrameLine));
  busyPicture_->setGeometry(ToQRect(l.busyPicture));
  roofCanvas_ = new RoofCanvas(l.unitWidth, client_);
  roofCanvas_->setGeometry(ToQRect(l.roof));
  for (EvaluationChart* chart : charts_) chart->raise();
  cellPosition_->setGeometry(ToQRect(l.cellPositionBox));
  for (int b = 1; b <= 5; ++b) toolButtons_[b]->setGeometry(l.toolbar.left + (b - 1) * 25, l.toolbar.top, 24, 22);
  for (int i = 0; i < 3; ++i) {
    penBoxes_[i]->setGeometry(10, l.penRowTop[i] - 2, 13, 20);
    penSwatches_[i]->setGeometry(32, l.penRowTop[i], 13, 16);
    penLegends_[i]->setGeometry(45, l.penRowTop[i], 150, 16);
  }

  // Every column one unit wide while the labels are placed; the triplets come with the layout.
  sheetView_->setGeometry(ToQRect(l.grid));
  sheetView_->setUnits(l.unitWidth, l.rowHeight);
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    labels_[k]->setGeometry(
        ToQRect(CaptionLabelRect(k, l.grid.left, l.grid.top, l.unitWidth, l.rowHeight)));
  }
  for (int pane = 0; pane < 4; ++pane) panes_[pane]->setFixedWidth(l.statusPaneWidth[pane]);
  bench_->lines.setGeometry(l.grid.left, l.grid.top, l.unitWidth, l.rowHeight);
}

void MainWindow::connectSignals() {
  connect(menus_, &MainMenus::triggered, this, &MainWindow::run);
  connect(model_.get(), &SheetModel::cellEdited, this, [this] { FinishCellEdit(*bench_); });
  connect(sheetView_, &SheetView::editingStarted, this,
          [this](int row, int column) { OnEditingStarted(*bench_, {row, column}); });
  connect(sheetView_, &SheetView::currentCellChanged, this,
          [this](int row, int column) { OnCurrentCellChanged(*bench_, {row, column}); });
  connect(sheetView_, &SheetView::cellDoubleClicked, this,
          [this](int row, int column) { OnSheetDoubleClicked(*bench_, {row, column}); });
  connect(sheetView_, &SheetView::deletePressed, this, [this] { OnDeleteKey(*bench_); });
  connect(sheetView_, &SheetView::focusLost, this, [this] { HideHighlightLines(*bench_); });
  connect(sheetView_, &SheetView::cellClicked, this, [this](int row, int column) {
    OnSheetClicked(*bench_, {row, column});
  });
  connect(sheetView_, &SheetView::mouseMoved, this, [this] { OnSheetMouseMove(*bench_); });
  connect(sheetView_, &SheetView::rightPressed, this,
          [this](QPoint global) { menus_->editMenu()->popup(global); });
  connect(sheetView_, &SheetView::rightReleased, this, [this] { ClearPairHighlight(*bench_); });
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    connect(labels_[k], &CaptionLabelWidget::mouseMoved, this, [this](int label) { OnLabelMouseMove(*bench_, label); });
    connect(labels_[k], &CaptionLabelWidget::leftPressed, this, [this](int label) {
      if (label >= 2 && label <= 24) sheetView_->setFocus(Qt::MouseFocusReason);
      OnLabelLeftPress(*bench_, label);
    });
    connect(labels_[k], &CaptionLabelWidget::doubleClicked, this,
            [this](int label) { OnLabelDoubleClick(*bench_, label); });
    connect(labels_[k], &CaptionLabelWidget::rightPressed, this, [this](int label, QPoint global) {
      if (label < 2 || label > 24) return;
      menus_->editMenu()->popup(global);
      OnLabelRightPress(*bench_, label);
    });
  }
  for (int box = 1; box <= 3; ++box) {
    connect(penBoxes_[box - 1], &QCheckBox::clicked, this,
            [this, box](bool checked) { OnPenClicked(*bench_, box, checked); });
  }
  for (int m = 1; m <= kMarkCount; ++m) {
    CorrelationMarkWidget& mark = roofCanvas_->mark(m);
    connect(&mark, &CorrelationMarkWidget::leftPressed, this, [this](int n) { OnMarkLeftPress(*bench_, n); });
    connect(&mark, &CorrelationMarkWidget::rightPressed, this, [this](int n) { OnMarkRightPress(*bench_, n); });
    connect(&mark, &CorrelationMarkWidget::rightReleased, this, [this](int) { OnMarkRightRelease(*bench_); });
    connect(&mark, &CorrelationMarkWidget::mouseMoved, this, [this](int n) { OnMarkMouseMove(*bench_, n); });
  }
  connect(roofCanvas_, &RoofCanvas::rightReleased, this, [this] { ClearPairHighlight(*bench_); });
  connect(toolButtons_[1], &QToolButton::clicked, this, [this] { NewDocument(*bench_); });
  connect(toolButtons_[2], &QToolButton::clicked, this, [this] { OpenDocument(*bench_); });
  connect(toolButtons_[3], &QToolButton::clicked, this, [this] { SaveDocument(*bench_); });
  connect(toolButtons_[4], &QToolButton::clicked, this, [this] { RedoCommand(*bench_); });
  connect(toolButtons_[5], &QToolButton::clicked, this, [this] { UndoCommand(*bench_); });
  for (int i = 0; i < 2; ++i) {
    connect(charts_[i], &EvaluationChart::doubleClicked, this, [this] { OnChartDoubleClicked(*bench_); });
    connect(charts_[i], &EvaluationChart::mouseMoved, this, [this, i] { OnChartMouseMove(*bench_, i); });
    connect(charts_[i], &EvaluationChart::rightButtonReleased, this, [this] { ClearPairHighlight(*bench_); });
  }
  connect(autosaveBox_, &QLineEdit::textEdited, this,
          [this](const QString& text) { bench_->setAutosaveInterval(FromQt(text)); });
  connect(&clockTimer_, &QTimer::timeout, this, [this] { OnClockTick(*bench_); });
}

void MainWindow::run(Command command) {
  Workbench& b = *bench_;
  switch (command) {
    case Command::New: NewDocument(b); break;
    case Command::Open: OpenDocument(b); break;
    case Command::Save: SaveDocument(b); break;
    case Command::SaveAs: SaveDocumentAs(b); break;
    case Command::Exit: ExitProgram(b); break;
    case Command::DisplayChart: ToggleShowChart(b); break;
    case Command::DisplayToolbar: ToggleToolbar(b); break;
    case Command::Undo: UndoCommand(b); break;
    case Command::Redo: RedoCommand(b); break;
    case Command::MarkRow: ToggleMarkRow(b); break;
    case Command::MarkColumn: ToggleMarkColumn(b); break;
    case Command::MarkTop3: MarkWeights(b, MarkKind::Top3); break;
    case Command::MarkLast3: MarkWeights(b, MarkKind::Last3); break;
    case Command::English:
      if (!b.isEnglish()) SwitchLanguage(b, Language::English);
      break;
    case Command::Chinese:
      if (b.isEnglish()) SwitchLanguage(b, Language::Chinese);
      break;
    case Command::MarkCorrelation: ToggleMarkCorrelation(b); break;
    case Command::PreviewCorrelations: ShowAllCorrelations(b); break;
    case Command::ClearCorrelations: ClearCorrelations(b); break;
    case Command::Grey: ApplyTheme(b, Theme::Grey); break;
    case Command::Blue: ApplyTheme(b, Theme::Blue); break;
    case Command::Green: ApplyTheme(b, Theme::Green); break;
    default: break;
  }
  refresh(kRefreshMenus);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The document commands decide: they ask, save if told to, and end the
  // program themselves; otherwise the window stays.
  if (OnCloseRequest(*bench_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) ClearPairHighlight(*bench_);
  QMainWindow::mouseReleaseEvent(event);
}

// ---- Shell ----

Answer MainWindow::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                               MessageButtons buttons) {
  QMessageBox box(ToQtIcon(icon), ToQt(title), ToQt(text), QMessageBox::NoButton, this);
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  const std::pair<QMessageBox::StandardButton, TextId> captions[] = {{QMessageBox::Ok, TextId::ButtonOk},
                                                                    {QMessageBox::Cancel, TextId::ButtonCancel},
                                                                    {QMessageBox::Yes, TextId::ButtonYes},
                                                                    {QMessageBox::No, TextId::ButtonNo}};
  for (const auto& [button, caption] : captions)
    if (QAbstractButton* shown = box.button(button)) shown->setText(ToQt(bench_->tr(caption)));
  const PlainPointer pointer(*this);
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

std::optional<std::string> MainWindow::askText(const std::string& prompt, const std::string& initial) {
  QInputDialog dialog(this);
  dialog.setLabelText(ToQt(prompt));
  dialog.setTextValue(ToQt(initial));
  dialog.setOkButtonText(ToQt(bench_->tr(TextId::ButtonOk)));
  dialog.setCancelButtonText(ToQt(bench_->tr(TextId::ButtonCancel)));
  const PlainPointer pointer(*this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.textValue());
}

std::unique_ptr<QFileDialog> MainWindow::makeFileDialog(FileMode mode, const std::string& preset) {
  auto dialog = std::make_unique<QFileDialog>(this);
  dialog->setNameFilter(QStringLiteral("VLQ文件(*.vlq)"));
  dialog->setDefaultSuffix(QStringLiteral("vlq"));
  dialog->setDirectory(QDir::currentPath());
  dialog->setAcceptMode(mode == FileMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(mode == FileMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!preset.empty()) dialog->selectFile(ToQt(preset));
  return dialog;
}

std::optional<std::string> MainWindow::askFile(FileMode mode, const std::string& preset) {
  if (fileChooser_) return fileChooser_(mode, preset);
  const std::unique_ptr<QFileDialog> dialog = makeFileDialog(mode, preset);
  const PlainPointer pointer(*this);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return FromQt(dialog->selectedFiles().constFirst());
}

void MainWindow::quit() { QCoreApplication::exit(0); }

void MainWindow::setWindowTitle(const std::string& title) { QMainWindow::setWindowTitle(ToQt(title)); }

void MainWindow::setStatusText(int pane, const std::string& text) {
  SetFittedText(panes_[pane], ToQt(text));
  panes_[pane]->setAccessibleName(ToQt(text));
}

QWidget* MainWindow::hintWidget(HintTarget target) const {
  switch (target.kind) {
    case HintTarget::Sheet: return sheetView_;
    case HintTarget::Label: return labels_[target.index];
    case HintTarget::Chart: return charts_[target.index];
    case HintTarget::Autosave: return autosaveBox_;
    case HintTarget::Mark: return &roofCanvas_->mark(target.index);
  }
  return nullptr;
}

void MainWindow::setHint(HintTarget target, const std::string& text) {
  QWidget* widget = hintWidget(target);
  if (text.empty()) {
    QToolTip::hideText();
    if (widget) widget->setToolTip(QString());
    return;
  }
  if (widget) widget->setToolTip(ToQt(text));
  QToolTip::showText(QCursor::pos(), ToQt(text), widget);
}

void MainWindow::setBusy(bool busy) {
  // Every step runs to its end before the event loop turns again, so no input
  // can reach the window meanwhile, and a message box shown during a step is
  // modal anyway. Disabling the controls would only repaint the whole window
  // twice per edit; the picture and the pointer say "busy" instead.
  busyPicture_->setVisible(busy);
  busyPicture_->raise();
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

MainWindow::PlainPointer::PlainPointer(const MainWindow& window) : active_(window.busyDepth_ > 0) {
  // A question asked during a busy step wants the ordinary pointer.
  if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
}

MainWindow::PlainPointer::~PlainPointer() {
  if (active_) QApplication::restoreOverrideCursor();
}

void MainWindow::showLabels() {
  const QString face = ToQt(bench_->tr(TextId::UiFace));
  for (int k = 1; k <= Workbench::kLabelCount; ++k) {
    labels_[k]->showLabel(bench_->labels[k]);
    labels_[k]->setFontFace(face);
  }
}

void MainWindow::showCharts() {
  const Workbench& b = *bench_;
  ChartFrame frame;
  frame.canvasLeft = layout_.roof.left;
  frame.canvasWidth = layout_.roof.width;
  frame.canvasHeight = layout_.roof.height;
  frame.gridWidth = layout_.grid.width;
  frame.screenWidth = layout_.window.width;
  frame.screenHeight = layout_.window.height;
  const ChartPlaces places = PlaceCharts(frame, b.chartView);
  const ChartFontSizes sizes = ChartFonts(b.chartView);
  const QString face = ToQt(b.tr(TextId::UiFace));
  const bool enlarged = b.chartView == ChartView::Enlarged;
  const ChartRect rects[] = {places.customer, places.technical};
  for (int i = 0; i < 2; ++i) {
    EvaluationChart* chart = charts_[i];
    chart->setChart(b.charts[i]);
    chart->setFonts(face, sizes.title, sizes.axis);
    chart->setEnlarged(enlarged);
    chart->setGeometry(rects[i].left, rects[i].top, rects[i].width, rects[i].height);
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

void MainWindow::showToolbarRow() {
  const Workbench& b = *bench_;
  const ToolbarRow row = ComputeToolbarRow(b.isEnglish());
  autosaveCaption_->setGeometry(ToQRect(row.caption));
  SetFittedText(autosaveCaption_, ToQt(b.tr(TextId::AutosaveCaption)));
  autosaveBox_->setGeometry(ToQRect(row.intervalBox));
  shortLine_->setGeometry(ToQRect(row.shortLine));
  toolbarUnderline_->setGeometry(ToQRect(row.underline));
  const bool shown = b.menus.showToolbar;
  for (QWidget* w : std::initializer_list<QWidget*>{autosaveCaption_, autosaveBox_, shortLine_, toolbarUnderline_})
    w->setVisible(shown);
  const TextId tips[] = {TextId::TipNew, TextId::TipOpen, TextId::TipSave, TextId::TipRedo, TextId::TipUndo};
  for (int i = 1; i <= 5; ++i) {
    toolButtons_[i]->setVisible(shown);
    toolButtons_[i]->setToolTip(ToQt(b.tr(tips[i - 1])));
    toolButtons_[i]->setAccessibleName(ToQt(b.tr(tips[i - 1])));
    toolButtons_[i]->setEnabled(b.toolbarEnabled[i] && toolButtonAvailable_[i]);
  }
  if (autosaveBox_->text() != ToQt(b.autosaveText())) autosaveBox_->setText(ToQt(b.autosaveText()));
}

void MainWindow::showLanguage() {
  const Workbench& b = *bench_;
  menus_->retranslate(b.language());
  const QString face = ToQt(b.tr(TextId::UiFace));
  const TextId legends[] = {TextId::PenPositive, TextId::PenNegative, TextId::PenClear};
  for (int i = 0; i < 3; ++i) penLegends_[i]->setText(ToQt(b.tr(legends[i])));
  autosaveCaption_->setFont(QFont(face));
}

void MainWindow::showHighlightLines() {
  QPalette palette;
  palette.setColor(QPalette::Window, ToQColor(ThemeColour(bench_->menus.theme)));
  for (int n = 1; n <= 8; ++n) {
    const HighlightLines::Line& line = bench_->lines.line(n);
    QWidget* widget = highlightLines_[n];
    widget->setPalette(palette);
    widget->setGeometry(ToQRect(line.rect));
    widget->setVisible(line.visible);
    widget->raise();
  }
}

void MainWindow::showRoof() {
  const Workbench& b = *bench_;
  const QString face = ToQt(b.tr(TextId::UiFace));
  for (int box = 1; box <= 3; ++box) {
    penBoxes_[box - 1]->setChecked(b.roof.IsChecked(box));
    // The chosen pen's legend stands out a little.
    QFont font(face);
    font.setPointSize(b.roof.IsChecked(box) ? 9 : 8);
    penLegends_[box - 1]->setFont(font);
  }
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setState(b.roof.GetState(m));
  if (b.overview.open) {
    if (!correlations_) {
      correlations_ = new CorrelationsWindow(this);
      connect(correlations_, &CorrelationsWindow::closedByUser, this, [this] { bench_->overview.open = false; });
      connect(correlations_, &QObject::destroyed, this, [this] { correlations_ = nullptr; });
    }
    correlations_->fill(b.overview, face);
    correlations_->show();
    correlations_->raise();
  } else if (correlations_) {
    correlations_->close();
  }
}

void MainWindow::describeMarks(bool force) {
  // Labels are refreshed after every edit; the names the marks tell rarely change.
  std::array<std::string, region::kTechnicalCount + 1> names;
  for (int j = 1; j <= region::kTechnicalCount; ++j) names[j] = bench_->labels[j + 1].caption;
  if (!force && names == describedNames_) return;
  describedNames_ = names;
  for (int m = 1; m <= kMarkCount; ++m) roofCanvas_->mark(m).setAccessibleName(ToQt(MarkDescription(*bench_, m)));
}

void MainWindow::refresh(unsigned what) {
  if (what & kRefreshLanguage) showLanguage();
  if (what & (kRefreshRoof | kRefreshLanguage)) showRoof();
  if (what & (kRefreshRoof | kRefreshLabels | kRefreshLanguage)) describeMarks(what & (kRefreshRoof | kRefreshLanguage));
  if (what & kRefreshLabels) showLabels();
  if (what & kRefreshCharts) showCharts();
  if (what & kRefreshMenus) menus_->sync(*bench_);
  if (what & kRefreshToolbar) showToolbarRow();
  if (what & kRefreshTheme) {
    ApplyWindowTheme(bench_->menus.theme, menuBar());
    sheetView_->setCurrentCellColour(ToQColor(ThemeColour(bench_->menus.theme)));
  }
  if (what & kRefreshCellPosition) cellPosition_->setText(ToQt(bench_->cellPositionText()));
  if (what & (kRefreshLines | kRefreshTheme)) showHighlightLines();
  if (what & kRefreshCurrentCell) {
    const CellPos cell = bench_->currentCell;
    if (sheetView_->currentCell() != cell) sheetView_->moveCurrentCell(cell.row, cell.column);
  }
}

}  // namespace vlq::ui
