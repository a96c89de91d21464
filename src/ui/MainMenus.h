#pragma once
// The menu bar: every command with its caption in the current language, its
// check mark and its enabled state, all taken from the workbench.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>
#include <vector>

#include "app/Workbench.h"

namespace vlq::ui {

enum class Command {
  New,
  Open,
  Save,
  SaveAs,
  Exit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  ClearRow,
  ClearColumn,
  DeleteRow,
  DeleteColumn,
  ClearCorrelations,
  Memo,
  DisplayChart,
  DisplayToolbar,
  MarkRow,
  MarkColumn,
  MarkCorrelation,
  GoToRoof,
  ZoomIn,
  ZoomOut,
  ActualSize,
  FitToWindow,
  MarkTop3,
  MarkLast3,
  RankingRobustness,
  PairwiseImportance,
  PreviewCorrelations,
  Report,
  Print,
  ExportCsv,
  Snapshot,
  NextPhase,
  Chinese,
  English,
  Grey,
  Blue,
  Green,
  QuickStart,
  Example,
  Feedback,
  LatestVersion,
  Certificate,
  About,
};

class MainMenus : public QObject {
  Q_OBJECT

 public:
  explicit MainMenus(QMenuBar& bar);

  QAction* action(Command command) const { return actions_.at(command); }
  QMenu* editMenu() const { return edit_; }
  // File > Recent files: one item per entry of the workbench's list, then Clear list.
  QMenu* recentMenu() const { return recent_; }
  // Captions of every menu and item in `language`.
  void retranslate(Language language);
  // Check marks and enabled states from the workbench.
  void sync(const Workbench& bench);
  // Commands that this build does not offer yet stay visible and disabled.
  void setAvailable(Command command, bool available);

 signals:
  void triggered(Command command);
  // Recent files entry `index` (0 the newest), or -1 for Clear list. Apart
  // from `triggered`: a command carries no payload.
  void recentChosen(int index);

 private:
  QAction* add(QMenu* menu, Command command, TextId caption, bool checkable = false);

  QMenuBar& bar_;
  std::map<Command, QAction*> actions_;
  std::map<Command, TextId> captions_;
  std::map<Command, bool> available_;
  std::map<QMenu*, TextId> menuCaptions_;
  QMenu* edit_ = nullptr;
  QMenu* recent_ = nullptr;
  // What the recent files' items show now, so that an unchanged list is not rebuilt.
  std::vector<std::string> recentShown_;
  Language recentLanguage_ = Language::Chinese;
  bool recentBuilt_ = false;
  void syncRecentFiles(const Workbench& bench);
};

}  // namespace vlq::ui
