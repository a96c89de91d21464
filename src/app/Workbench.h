#pragma once
// The program-wide state: the sheet, the caption labels, the charts, the menu
// check marks, the title and the status panes. Widgets only show what is here;
// the logic changes it and tells the screen through the Shell.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Chart.h"
#include "analysis/ChartGeometry.h"
#include "analysis/Pairwise.h"
#include "analysis/RankingRobustness.h"
#include "app/CaptionLabel.h"
#include "app/Clock.h"
#include "app/Shell.h"
#include "app/Texts.h"
#include "app/Themes.h"
#include "document/Autosave.h"
#include "document/Memo.h"
#include "document/RecentFiles.h"
#include "editing/EditHistory.h"
#include "editing/HighlightLines.h"
#include "roof/Overview.h"
#include "roof/Roof.h"
#include "sheet/Calculator.h"
#include "sheet/Sheet.h"

namespace vlq {

class Settings;

inline constexpr std::string_view kProgramVersion = "v3.3";

// Check marks of the menus. Undo and Redo are not here: their menu items
// follow the history itself.
struct MenuState {
  bool showChart = true;
  bool showToolbar = true;
  bool markRow = true;
  bool markColumn = true;
  bool markCorrelation = true;
  bool markTop3 = false;
  bool markLast3 = false;
  Theme theme = Theme::None;
};

// The five toolbar buttons, numbered as the status texts and tips know them.
enum ToolbarButton : int { kNewButton = 1, kOpenButton, kSaveButton, kRedoButton, kUndoButton };

// The status bar's panes, left to right.
enum StatusPane : int { kWelcomePane = 0, kTimingPane, kSavePane, kClockPane };

// Timed operations of the status bar's timing pane.
enum class Operation {
  Booting,
  Calculation,
  NewFile,
  OpenFile,
  SaveFile,
  SaveAs,
  ClearRow,
  ClearColumn,
  DeleteRow,
  DeleteColumn,
  Snapshot,
  Example,
  NextPhase
};

// Where the edit cycle stands: the cell whose editing began last with its
// text then, and the cell of the pending undo record with its old text.
struct EditCycleState {
  std::string previousCellText;
  CellPos previousCell;
  std::string cellSnapshot;
  CellPos snapshotCell;
};

class Workbench {
 public:
  static constexpr int kLabelCount = 31;
  static constexpr int kCustomerChart = 0;
  static constexpr int kTechnicalChart = 1;

  Workbench(Shell& shell, Settings& settings, Clock clock = Clock::system());
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  Shell& shell() { return shell_; }
  Settings& settings() { return settings_; }
  const Clock& clock() const { return clock_; }

  Sheet sheet;
  // Caption labels 1..31. A caption changes only here: a name through
  // setItemName, the other captions with the language.
  std::array<CaptionLabel, kLabelCount + 1> labels;
  std::array<Chart, 2> charts;
  ChartView chartView = ChartView::StartUp;
  bool chartsVisible = true;
  // Read here, changed through setMenuCheck and setTheme.
  const MenuState& menus = menus_;
  // Buttons 1..5 (ToolbarButton), changed through setToolbarEnabled. Undo and
  // Redo lag their menu items: they take the history's state only where the
  // edit cycle says so.
  const std::array<bool, 6>& toolbarEnabled = toolbarEnabled_;

  // False while the last click in the sheet was on a rating set's name cell
  // (24..26, 0): clearing that row then clears the name too.
  bool nameSyncFromLabels = true;
  EditCycleState edit;
  // The grid's current cell.
  CellPos currentCell;
  // The grid's selected range: the current cell's block when one cell is
  // selected, {-1, -1, -1, -1} when no cell is chosen.
  Block selection{-1, -1, -1, -1};
  EditHistory history;
  HighlightLines lines;
  Roof roof;
  // The judgements of importance by pairwise comparison: part of the document
  // (saved with it), and put back by Undo with the commands that change them.
  PairwiseJudgements pairwise;
  CorrelationOverview overview;
  RobustnessView robustness;
  // The mark whose pair a right press showed last, or 0.
  int shownMark = 0;
  // The roof mark that has the keyboard, or had it last (F6 goes back to it); 0 before any.
  int keyboardMark = 0;
  // Full path of the open document's file; empty while untitled.
  std::string currentPath;
  // The file whose failed autosave has been reported, until a save succeeds.
  std::string reportedAutosaveFailure;
  ProjectMemo memo;
  // The file chosen last in the file dialog, shown first next time.
  std::string lastChosenFile;
  std::uint32_t operationStartTick = 0;
  ColumnRelationSum columnRelationSum{};

  // File > Recent files, newest first. The settings are its home: read at
  // first use, written by every change.
  const std::vector<std::string>& recentFiles() const {
    if (!recentFiles_) recentFiles_ = readRecentFiles(settings_);
    return *recentFiles_;
  }
  void setRecentFiles(std::vector<std::string> list) {
    writeRecentFiles(settings_, list);
    recentFiles_ = std::move(list);
    refresh(kRefreshMenus);
  }

  Language language() const { return language_; }
  bool isEnglish() const { return language_ == Language::English; }
  std::string tr(TextId id) const { return std::string(translate(id, language_)); }

  // Title and status panes: kept here and shown through the shell.
  const std::string& title() const { return title_; }
  void setTitle(std::string title);
  bool isModified() const { return !title_.empty() && title_.back() == '*'; }
  const std::string& statusText(StatusPane pane) const { return panes_[pane]; }
  void setStatusText(StatusPane pane, std::string text);

  // Each setter below changes one thing the screen shows and asks for its
  // refresh; inside a RefreshBatch the requests merge into one.
  void setToolbarEnabled(ToolbarButton button, bool enabled);
  // One check mark of the menus, as setMenuCheck(&MenuState::markRow, false).
  void setMenuCheck(bool MenuState::*check, bool on);
  void setTheme(Theme theme);
  // What every window title starts with: "Velquor (VLQ  v3.3) " / "Velquor（VLQ  v3.3）".
  static std::string titlePrefix(Language language);
  std::string untitledTitle() const { return untitledTitle(language_); }
  static std::string untitledTitle(Language language);
  std::string cellPositionText() const { return cellPosition_; }

  // Asks the screen to show `what` again; inside a RefreshBatch the requests
  // are merged and sent once when the batch ends.
  void refresh(unsigned what);
  // Sends what an enclosing batch holds now, as before a message box.
  void flushRefresh();
  class RefreshBatch {
   public:
    explicit RefreshBatch(Workbench& bench) : bench_(bench) { ++bench_.refreshDepth_; }
    ~RefreshBatch();
    RefreshBatch(const RefreshBatch&) = delete;
    RefreshBatch& operator=(const RefreshBatch&) = delete;

   private:
    Workbench& bench_;
  };

  // Message box with the title that goes with its icon, in the current
  // language. The screen is brought up to date first, and the time the box
  // waits for the user is left out of the running operation's timing.
  Answer message(TextId text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
  // The same with a text made for the occasion (a cell's captions and its rule).
  Answer message(const std::string& text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

  // The one writer of a name: caption label `label` (2..24), its copy in sheet
  // row 1 and, for a rating set (22..24), the set's name cell (24..26, 0), all
  // in one step, so that no copy can differ from the others. Undoable keeps the
  // old name as the edit cycle's snapshot first: the FinishCellEdit that
  // follows makes it one undo step, and undo and redo write the name back
  // through here.
  enum class NameChange { Plain, Undoable };
  void setItemName(int label, std::string_view name, NameChange change = NameChange::Plain);

  // Puts the grid's cursor on (row, column).
  void MoveCurrentCell(int row, int column);
  // The grid's current cell as shown in the cell position box.
  void setCellPositionText(std::string text);

  void startOperation() { operationStartTick = clock_.tick(); }
  void ShowTimingMessage(Operation operation);
  std::string TimingMessage(Operation operation) const;

  // The interface language and the captions of the labels that name no item
  // (1, 25..31); what else it changes on screen is switchLanguage's business.
  void setLanguage(Language language);

  // Text of the autosave interval box. Setting it stops the autosave (emptying
  // the box is all New and the toolbar toggle do); a typed text goes through
  // onAutosaveIntervalEdited, which may start it again.
  const std::string& autosaveText() const { return autosaveText_; }
  void setAutosaveInterval(std::string text);
  // The timer is the one home of the period; the screen lends a running one.
  AutosaveTimer& autosaveTimer() { return *autosaveTimer_; }
  int autosavePeriodMs() const { return autosaveTimer_->period(); }
  void setAutosaveTimer(AutosaveTimer& timer) { autosaveTimer_ = &timer; }

 private:
  Shell& shell_;
  Settings& settings_;
  Clock clock_;
  Language language_ = Language::Chinese;
  std::string title_;
  std::array<std::string, 4> panes_;
  MenuState menus_;
  std::array<bool, 6> toolbarEnabled_{false, true, true, true, true, true};
  std::string cellPosition_;
  int refreshDepth_ = 0;
  unsigned pendingRefresh_ = 0;
  std::string autosaveText_;
  HeldTimer heldTimer_;
  AutosaveTimer* autosaveTimer_ = &heldTimer_;
  mutable std::optional<std::vector<std::string>> recentFiles_;
};

}  // namespace vlq
