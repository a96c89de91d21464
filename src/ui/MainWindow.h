#pragma once
// The editor's one window. It builds the controls at the places the layout
// computes, shows what the workbench holds, and turns user actions into the
// workbench's commands. Its Shell, through which the logic speaks, is a
// WindowShell; what a refresh shows is in MainWindowRefresh.cpp.

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/MainLayout.h"
#include "app/Workbench.h"
#include "help/MailSettings.h"
#include "ui/MainMenus.h"
#include "ui/QtAutosaveTimer.h"
#include "ui/ShellDialogs.h"
#include "ui/WindowShell.h"

class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace vlq {
class Settings;
}

namespace vlq::ui {

class SheetModel;
class SheetView;
class CaptionLabelWidget;
class EvaluationChart;
class RoofCanvas;
class CorrelationsWindow;
class FeedbackWindow;
class HelpWindows;
class MemoWindow;
class PenPanel;
class RobustnessWindow;
class PairwiseWindow;
class StatusPanes;
class ToolbarStrip;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `startTick` is when the program started; start-up reports the time since then.
  MainWindow(Settings& settings, std::uint32_t startTick, QWidget* parent = nullptr);
  ~MainWindow() override;

  Workbench& workbench() { return *bench_; }
  SheetView& sheetView() { return *sheetView_; }
  CaptionLabelWidget& label(int k) { return *labels_[k]; }
  EvaluationChart& chart(int index) { return *charts_[index]; }
  MainMenus& menus() { return *menus_; }
  QLabel& statusPane(int pane);
  QToolButton& toolButton(int button);
  QLineEdit& cellPositionBox() { return *cellPosition_; }
  QWidget& highlightLine(int n) { return *highlightLines_[n]; }
  RoofCanvas& roofCanvas() { return *roofCanvas_; }
  QCheckBox& penBox(int box);
  QLabel& penLegend(int box);
  CorrelationsWindow* correlationsWindow() { return correlations_; }
  FeedbackWindow* feedbackWindow() { return feedback_; }
  // Quick start, About, the web links and the snapshot.
  HelpWindows& helpWindows() { return *help_; }
  // Where Send finds the mail settings; unset, feedback mail is not set up.
  void setMailSettingsSource(MailSettingsSource source) { mailSettings_ = std::move(source); }
  MemoWindow* memoWindow() { return memo_; }
  RobustnessWindow* robustnessWindow() { return robustness_; }
  PairwiseWindow* pairwiseWindow();
  QLabel& autosaveCaption();
  QLineEdit& autosaveBox();
  const MainLayout& layoutGeometry() const { return layout_; }
  // Holds the roof, the sheet, the labels, the charts and the rest as one
  // area, scrolled as one when the window is smaller than the layout.
  QScrollArea& scrollArea() { return *scroller_; }

  // The Shell the workbench speaks through.
  WindowShell& shell() { return shell_; }
  // Shows again, from the workbench, what `what` (kRefresh... flags) names.
  void refresh(unsigned what);

  // The project file dialog, set up but not shown.
  std::unique_ptr<QFileDialog> makeFileDialog(Shell::FileMode mode, const std::string& preset);
  // Stands in for the file dialog (tests script the choice with it).
  using FileChooser = ShellDialogs::FileChooser;
  void setFileChooser(FileChooser chooser) { shell_.dialogs().setFileChooser(std::move(chooser)); }

  // Runs a menu command as if the user chose it.
  void run(Command command);
  // Lays the drawing out again at `percent` (held within 50..200), keeps the
  // current cell on view and remembers the zoom in the settings.
  void setZoom(int percent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  // The roof, the sheet, the labels, the pens and the position box at the layout's zoom.
  void placeDrawing();
  // The zoom and the pairwise comparison window: the window's own commands.
  void runOwnCommand(Command command);
  void showPairwise();
  void connectSignals();
  void showLabels();
  void showCharts();
  void showLanguage();
  void showHighlightLines();
  void showRoof();
  void describeMarks(bool force);
  // The keyboard onto the workbench's keyboard mark.
  void focusRoofMark();
  void connectRoofKeys();
  void showMemoWindow();
  void showRobustness();
  void onAutosaveTimeout();
  void openFeedback();
  // Scrolls the area so that the cell's block is on view, with a little room around it.
  void keepCellVisible(int row, int column);
  // The busy picture in the middle of what is on view.
  void placeBusyPicture();
  // The restored place and whether the window is maximised, for the next start.
  void rememberPlace();
  void noteRestoredPlace();

  // The shell shows the status texts, hints and the busy picture on these controls.
  friend class WindowShell;

  // Made before the workbench, which speaks through it, and gone after it.
  WindowShell shell_;
  std::unique_ptr<Workbench> bench_;
  // What the layout is computed from, read once at start-up.
  ScreenMetrics screenMetrics_;
  MainLayout layout_;
  // Where the window is when it is not maximised: Qt's normal geometry
  // misses what the user does through the window manager's buttons.
  QRect restoredPlace_;
  QScrollArea* scroller_ = nullptr;
  QWidget* client_ = nullptr;
  MainMenus* menus_ = nullptr;
  std::unique_ptr<SheetModel> model_;
  SheetView* sheetView_ = nullptr;
  std::array<CaptionLabelWidget*, Workbench::kLabelCount + 1> labels_{};
  std::array<EvaluationChart*, 2> charts_{};
  ToolbarStrip* toolbar_ = nullptr;
  QFrame* topSeparator_ = nullptr;
  QFrame* leftFrameLine_ = nullptr;
  QFrame* rightFrameLine_ = nullptr;
  PenPanel* pens_ = nullptr;
  RoofCanvas* roofCanvas_ = nullptr;
  CorrelationsWindow* correlations_ = nullptr;
  FeedbackWindow* feedback_ = nullptr;
  HelpWindows* help_ = nullptr;
  MailSettingsSource mailSettings_;
  MemoWindow* memo_ = nullptr;
  RobustnessWindow* robustness_ = nullptr;
  QPointer<PairwiseWindow> pairwise_;  // deleted when closed
  QLineEdit* cellPosition_ = nullptr;
  QLabel* busyPicture_ = nullptr;
  StatusPanes* statusPanes_ = nullptr;
  std::array<QWidget*, 9> highlightLines_{};  // 1..8
  QTimer clockTimer_;
  QtAutosaveTimer autosaveTimer_{[this] { onAutosaveTimeout(); }};
  ChartView shownChartView_ = ChartView::StartUp;
  int wheelSteps_ = 0;                          // Ctrl+wheel turned, in eighths of a degree, not yet a zoom step
  std::array<std::string, 21> describedNames_;  // technical requirement names the marks were described with
};

}  // namespace vlq::ui
