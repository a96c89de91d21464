#pragma once
// The program-wide state: the sheet, the caption labels, the charts, the menu
// check marks, the title and the status panes. Widgets only show what is here;
// the logic changes it and tells the screen through the Shell.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analysis/ChartGeometry.h"
#include "app/Shell.h"
#include "app/Texts.h"
#include "editing/EditHistory.h"
#include "editing/HighlightLines.h"
#include "roof/Overview.h"
#include "roof/Roof.h"
#include "sheet/Calculator.h"
#include "sheet/Sheet.h"

namespace vlq {

inline constexpr std::string_view kProgramVersion = "v3.3";

struct CaptionLabel {
  std::string caption;
  Rgb textColour = colour::kBlack;
  Rgb background = colour::kWhite;
  // Middle colour of the three-stop gradient that highlights a correlation pair.
  std::optional<Rgb> gradient;
};

struct ChartPoint {
  std::string name;
  double value = 0;
  bool operator==(const ChartPoint&) const = default;
};
struct Chart {
  std::string title;
  std::array<ChartPoint, 4> points;
};

enum class Theme { None = 0, Blue = 1, Green = 2, Grey = 3 };

struct MenuState {
  bool undoEnabled = false;
  bool redoEnabled = false;
  bool showChart = true;
  bool showToolbar = true;
  bool markRow = true;
  bool markColumn = true;
  bool markCorrelation = true;
  bool markTop3 = false;
  bool markLast3 = false;
  Theme theme = Theme::None;
};

// Timed operations of the status bar's pane 1.
enum class Operation {
  Booting, Calculation, NewFile, OpenFile, SaveFile, SaveAs,
  ClearRow, ClearColumn, DeleteRow, DeleteColumn, Snapshot, Example
};

// The two time sources, replaceable in tests.
struct Clock {
  std::function<std::uint32_t()> tick;            // milliseconds since some fixed start
  std::function<std::tm()> localTime;
  static Clock System();
};

// Access to the settings file (section "Settings").
class Settings {
 public:
  virtual ~Settings() = default;
  virtual std::string read(const std::string& key) const = 0;
  virtual void write(const std::string& key, const std::string& value) = 0;
};

class Workbench {
 public:
  static constexpr int kLabelCount = 31;
  static constexpr int kCustomerChart = 0;
  static constexpr int kTechnicalChart = 1;

  Workbench(Shell& shell, Settings& settings, Clock clock = Clock::System());

  Shell& shell() { return shell_; }
  Settings& settings() { return settings_; }
  const Clock& clock() const { return clock_; }

  Sheet sheet;
  std::array<CaptionLabel, kLabelCount + 1> labels;  // 1..31
  std::array<Chart, 2> charts;
  ChartView chartView = ChartView::StartUp;
  bool chartsVisible = true;
  MenuState menus;
  std::array<bool, 6> toolbarEnabled{false, true, true, true, true, true};  // buttons 1..5

  // Direction of the name copy between labels 22..24 and cells (24..26, 0).
  bool nameSyncFromLabels = true;
  // Text of the cell whose editing began last, and where it was.
  std::string previousCellText;
  CellPos previousCell;
  // The old text of the cell being edited, and which cell that is.
  std::string cellSnapshot;
  CellPos snapshotCell;
  // The grid's current cell.
  CellPos currentCell;
  EditHistory history;
  HighlightLines lines;
  Roof roof;
  CorrelationOverview overview;
  // The mark whose pair a right press showed last, or 0.
  int shownMark = 0;
  // Full path of the open document's file; empty while untitled.
  std::string currentPath;
  // The file chosen last in the file dialog, shown first next time.
  std::string lastChosenFile;
  std::uint32_t operationStartTick = 0;
  ColumnRelationSum columnRelationSum{};

  Language language() const { return language_; }
  bool isEnglish() const { return language_ == Language::English; }
  std::string tr(TextId id) const { return std::string(Tr(id, language_)); }

  // Title and status panes: kept here and shown through the shell.
  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  bool isModified() const { return !title_.empty() && title_.back() == '*'; }
  const std::string& statusText(int pane) const { return panes_[pane]; }
  void setStatusText(int pane, std::string text);
  // What every window title starts with: "Velquor (VLQ  v3.3) " / "Velquor（VLQ  v3.3）".
  static std::string TitlePrefix(Language language);
  std::string untitledTitle() const;
  std::string cellPositionText() const { return cellPosition_; }

  // Asks the screen to show `what` again; inside a RefreshBatch the requests
  // are merged and sent once when the batch ends.
  void refresh(unsigned what);
  class RefreshBatch {
   public:
    explicit RefreshBatch(Workbench& bench) : bench_(bench) { ++bench_.refreshDepth_; }
    ~RefreshBatch();
    RefreshBatch(const RefreshBatch&) = delete;
    RefreshBatch& operator=(const RefreshBatch&) = delete;

   private:
    Workbench& bench_;
  };

  // Message box with the title that goes with its icon, in the current language.
  Answer message(TextId text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

  // One full pass: name sync, column sums, validation, results, charts.
  // False when an input was rejected (nothing was computed then).
  bool Recalculate();
  // The input check with its message and the restore of the rejected cell.
  bool ValidateSheet();
  // Titles and points of both charts from the sheet and the labels.
  void FeedChartPoints();
  // FeedChartPoints, then both charts shown or hidden by View > Display chart.
  void FeedCharts();

  // Puts the grid's cursor on (row, column).
  void MoveCurrentCell(int row, int column);
  // A left click made (r, c) the current cell.
  void OnSheetClicked(int row, int column);
  void OnSheetMouseMove();

  void StartOperation() { operationStartTick = clock_.tick(); }
  void ShowTimingMessage(Operation operation);
  std::string TimingMessage(Operation operation) const;

  // Language > English / 中文 (also run once at start-up).
  void SwitchLanguage(Language language);

  // The whole start-up of the editor's state, after the window has laid out
  // its controls: theme, menus, sheet layout, language, read-only cells and the
  // status texts. `startTick` is when the program began.
  void StartUp(std::uint32_t startTick);

  // Text of the autosave interval box; changing it restarts or stops the autosave.
  const std::string& autosaveText() const { return autosaveText_; }
  int autosavePeriodMs() const { return autosavePeriodMs_; }
  void setAutosaveInterval(std::string text);

  // Mouse over caption label k: its tooltip.
  void OnLabelMouseMove(int label);
  // Charts: a double click toggles both between the small and the enlarged view.
  void OnChartDoubleClicked();
  void OnChartMouseMove(int chart);
  // Status pane 3: year/month/day, two blanks, hh:mm:ss.
  std::string ClockText() const;
  void OnClockTick() { setStatusText(3, ClockText()); }
  // Caption labels 2..21 back to plain after a correlation pair was shown.
  void ClearPairHighlight();

 private:
  Shell& shell_;
  Settings& settings_;
  Clock clock_;
  Language language_ = Language::Chinese;
  std::string title_;
  std::array<std::string, 4> panes_;
  std::string cellPosition_;
  int refreshDepth_ = 0;
  unsigned pendingRefresh_ = 0;
  std::string autosaveText_;
  int autosavePeriodMs_ = 0;
};

}  // namespace vlq
