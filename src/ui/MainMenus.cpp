/*
 * Builds the main menu bar and maps each QAction to a Command. Captions are kept as TextIds and
 * applied only by retranslate, so the constructor leaves every title empty. A click only emits
 * triggered(Command). sync sets check marks and enabled states from the workbench, and
 * setAvailable adds a second gate that sync respects. The Recent files submenu is rebuilt by
 * syncRecentFiles only when its list or language has changed. Its entries report recentChosen with
 * their index, and the clear item reports -1.
 */
#include "ui/MainMenus.h"

#include "ui/QtConvert.h"

namespace vlq::ui {

MainMenus::MainMenus(QMenuBar& bar) : QObject(&bar), bar_(bar) {
  // Each menu gets an empty title plus a remembered caption for retranslate.
  const auto menu = [&](TextId caption) {
    QMenu* m = bar_.addMenu(QString());
    menuCaptions_[m] = caption;
    return m;
  };
  QMenu* file = menu(TextId::MenuFile);
  add(file, Command::New, TextId::MenuNew)->setShortcut(QKeySequence::New);
  add(file, Command::Open, TextId::MenuOpen)->setShortcut(QKeySequence::Open);
  add(file, Command::Save, TextId::MenuSave)->setShortcut(QKeySequence::Save);
  add(file, Command::SaveAs, TextId::MenuSaveAs)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  // The submenu has no Command; it is translated through menuCaptions_ and its entries come from
  // syncRecentFiles.
  recent_ = file->addMenu(QString());
  recent_->setToolTipsVisible(true);  // the whole path of an entry
  menuCaptions_[recent_] = TextId::MenuRecentFiles;
  file->addSeparator();
  add(file, Command::Exit, TextId::MenuExit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  edit_ = menu(TextId::MenuEdit);
  // A standard key list carries every binding the platform defines for the action.
  add(edit_, Command::Undo, TextId::MenuUndo)->setShortcuts(QKeySequence::Undo);
  // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
  add(edit_, Command::Redo, TextId::MenuRedo)
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit_->addSeparator();
  add(edit_, Command::Cut, TextId::MenuCut)->setShortcuts(QKeySequence::Cut);
  add(edit_, Command::Copy, TextId::MenuCopy)->setShortcuts(QKeySequence::Copy);
  add(edit_, Command::Paste, TextId::MenuPaste)->setShortcuts(QKeySequence::Paste);
  add(edit_, Command::SelectAll, TextId::MenuSelectAll)->setShortcuts(QKeySequence::SelectAll);
  edit_->addSeparator();
  add(edit_, Command::ClearRow, TextId::MenuClearRow);
  add(edit_, Command::ClearColumn, TextId::MenuClearColumn);
  add(edit_, Command::DeleteRow, TextId::MenuDeleteRow);
  add(edit_, Command::DeleteColumn, TextId::MenuDeleteColumn);
  edit_->addSeparator();
  add(edit_, Command::ClearCorrelations, TextId::MenuClearCorrelations);
  edit_->addSeparator();
  add(edit_, Command::Memo, TextId::MenuMemo);

  QMenu* view = menu(TextId::MenuView);
  // Checkable items are not in an action group, so only sync keeps a language or theme choice
  // exclusive.
  add(view, Command::DisplayChart, TextId::MenuDisplayChart, true);
  add(view, Command::DisplayToolbar, TextId::MenuDisplayToolbar, true);
  view->addSeparator();
  add(view, Command::MarkRow, TextId::MenuMarkRow, true);
  add(view, Command::MarkColumn, TextId::MenuMarkColumn, true);
  add(view, Command::MarkCorrelation, TextId::MenuMarkCorrelation, true);
  view->addSeparator();
  add(view, Command::GoToRoof, TextId::MenuGoToRoof)->setShortcut(QKeySequence(Qt::Key_F6));
  view->addSeparator();
  // Ctrl+= too: on most keyboards "+" needs Shift.
  add(view, Command::ZoomIn, TextId::MenuZoomIn)
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  add(view, Command::ZoomOut, TextId::MenuZoomOut)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  add(view, Command::ActualSize, TextId::MenuActualSize)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  add(view, Command::FitToWindow, TextId::MenuFitToWindow);

  QMenu* analysis = menu(TextId::MenuAnalysis);
  add(analysis, Command::MarkTop3, TextId::MenuMarkTop3, true);
  add(analysis, Command::MarkLast3, TextId::MenuMarkLast3, true);
  add(analysis, Command::RankingRobustness, TextId::MenuRankingRobustness);
  add(analysis, Command::PairwiseImportance, TextId::MenuPairwiseImportance);
  analysis->addSeparator();
  add(analysis, Command::PreviewCorrelations, TextId::MenuPreviewCorrelations);

  QMenu* output = menu(TextId::MenuOutput);
  add(output, Command::Report, TextId::MenuReport);
  add(output, Command::Print, TextId::MenuPrint)->setShortcut(QKeySequence::Print);
  add(output, Command::ExportCsv, TextId::MenuExportCsv);
  add(output, Command::Snapshot, TextId::MenuSnapshot);
  add(output, Command::NextPhase, TextId::MenuNextPhase);

  QMenu* language = menu(TextId::MenuLanguage);
  add(language, Command::Chinese, TextId::MenuChinese, true);
  add(language, Command::English, TextId::MenuEnglish, true);

  QMenu* theme = menu(TextId::MenuTheme);
  add(theme, Command::Grey, TextId::MenuGrey, true);
  add(theme, Command::Blue, TextId::MenuBlue, true);
  add(theme, Command::Green, TextId::MenuGreen, true);

  QMenu* help = menu(TextId::MenuHelp);
  add(help, Command::QuickStart, TextId::MenuQuickStart)->setShortcut(QKeySequence(Qt::Key_F1));
  add(help, Command::Example, TextId::MenuExample);
  help->addSeparator();
  add(help, Command::Feedback, TextId::MenuFeedback);
  add(help, Command::LatestVersion, TextId::MenuLatestVersion);
  add(help, Command::Certificate, TextId::MenuCertificate);
  help->addSeparator();
  add(help, Command::About, TextId::MenuAbout);
}

// Every action starts available, and its triggered signal is turned into triggered(command).
// Adding a command twice overwrites its map entries, and the first action no longer appears in
// sync or retranslate.
QAction* MainMenus::add(QMenu* menu, Command command, TextId caption, bool checkable) {
  QAction* a = menu->addAction(QString());
  a->setCheckable(checkable);
  actions_[command] = a;
  captions_[command] = caption;
  available_[command] = true;
  // The workbench owns the check marks: a click only asks for the command,
  // and sync() shows the outcome.
  connect(a, &QAction::triggered, this, [this, command] { emit triggered(command); });
  return a;
}

// Menu titles and action texts are replaced in place, so shortcuts and states survive a language
// switch.
void MainMenus::retranslate(Language language) {
  for (auto [menu, caption] : menuCaptions_) menu->setTitle(toQt(translate(caption, language)));
  for (auto [command, caption] : captions_) actions_[command]->setText(toQt(translate(caption, language)));
}

// The flag is stored so that a later sync cannot re-enable an item this call disabled.
void MainMenus::setAvailable(Command command, bool available) {
  available_[command] = available;
  actions_[command]->setEnabled(available);
}

// For each item, enabled means the workbench allows it and setAvailable has not turned it off.
// Only checkable actions take the checked value, so the false passed for Undo and Redo is ignored.
void MainMenus::sync(const Workbench& bench) {
  const MenuState& m = bench.menus;
  const auto set = [&](Command command, bool checked, bool enabled = true) {
    QAction* a = actions_[command];
    if (a->isCheckable()) a->setChecked(checked);
    a->setEnabled(enabled && available_[command]);
  };
  set(Command::Undo, false, bench.history.canUndo());
  set(Command::Redo, false, bench.history.canRedo());
  set(Command::DisplayChart, m.showChart);
  set(Command::DisplayToolbar, m.showToolbar);
  set(Command::MarkRow, m.markRow);
  set(Command::MarkColumn, m.markColumn);
  set(Command::MarkCorrelation, m.markCorrelation);
  set(Command::MarkTop3, m.markTop3);
  set(Command::MarkLast3, m.markLast3);
  // The language in force is checked and cannot be chosen again.
  set(Command::English, bench.isEnglish(), !bench.isEnglish());
  set(Command::Chinese, !bench.isEnglish(), bench.isEnglish());
  set(Command::Grey, m.theme == Theme::Grey);
  set(Command::Blue, m.theme == Theme::Blue);
  set(Command::Green, m.theme == Theme::Green);
  syncRecentFiles(bench);
}

void MainMenus::syncRecentFiles(const Workbench& bench) {
  const std::vector<std::string>& list = bench.recentFiles();
  // recentBuilt_ makes the first call build the submenu even when the list is empty, which would
  // otherwise equal the initial cache.
  if (recentBuilt_ && list == recentShown_ && bench.language() == recentLanguage_) return;
  recentBuilt_ = true;
  recentShown_ = list;
  recentLanguage_ = bench.language();
  recent_->clear();
  // The captions are indexed alongside the list, one per path.
  const std::vector<std::string> captions = recentFileCaptions(list);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A name is bytes of the file system; "&" in it is no accelerator.
    QString caption = pathToQt(captions[i]);
    // Doubling "&" shows it literally instead of marking the next character as a shortcut.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Numbering starts at 1 and "&" makes the number's first digit the entry's accelerator, so the
    // third entry reads "&3 name".
    QAction* a = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
    a->setToolTip(pathToQt(list[i]));
    // Each entry reports its position in the list as it stood when the submenu was built.
    connect(a, &QAction::triggered, this, [this, i] { emit recentChosen(static_cast<int>(i)); });
  }
  recent_->addSeparator();
  QAction* clear = recent_->addAction(toQt(translate(TextId::MenuClearRecent, bench.language())));
  // With an empty list, both the clear item and the whole submenu are disabled.
  clear->setEnabled(!list.empty());
  connect(clear, &QAction::triggered, this, [this] { emit recentChosen(-1); });
  recent_->menuAction()->setEnabled(!list.empty());
}

}  // namespace vlq::ui
