/*
 * Maps each Command to the part of the program that carries it out, and runs the workbench's
 * share. runnerOf sorts the commands into four runners. runCommand switches over the same
 * enumeration and calls the matching workbench handler inside one refresh batch. For commands
 * whose runner is a window, runCommand does nothing. Both switches name every enumerator and have
 * no default.
 */
#include "ui/CommandDispatch.h"

#include "analysis/Marking.h"
#include "analysis/RankingRobustness.h"
#include "app/Language.h"
#include "app/Themes.h"
#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/Memo.h"
#include "document/NextPhaseCommands.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "editing/RangeCommands.h"
#include "editing/RowColumnCommands.h"
#include "help/Example.h"
#include "report/CsvExport.h"
#include "roof/Correlations.h"
#include "roof/Overview.h"
#include "ui/ReportCommands.h"

namespace vlq::ui {

CommandRunner runnerOf(Command command) {
  switch (command) {
    case Command::QuickStart:
    case Command::About:
    case Command::LatestVersion:
    case Command::Certificate:
    case Command::Snapshot:
      // These five commands open help windows and are not carried out on the workbench.
      return CommandRunner::HelpWindows;
    case Command::Feedback:
      return CommandRunner::FeedbackWindow;
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ActualSize:
    case Command::FitToWindow:
    case Command::PairwiseImportance:
      return CommandRunner::MainWindow;
    case Command::New:
    case Command::Open:
    case Command::Save:
    case Command::SaveAs:
    case Command::Exit:
    case Command::Undo:
    case Command::Redo:
    case Command::Cut:
    case Command::Copy:
    case Command::Paste:
    case Command::SelectAll:
    case Command::GoToRoof:
    case Command::ClearRow:
    case Command::ClearColumn:
    case Command::DeleteRow:
    case Command::DeleteColumn:
    case Command::ClearCorrelations:
    case Command::Memo:
    case Command::DisplayChart:
    case Command::DisplayToolbar:
    case Command::MarkRow:
    case Command::MarkColumn:
    case Command::MarkCorrelation:
    case Command::MarkTop3:
    case Command::MarkLast3:
    case Command::RankingRobustness:
    case Command::PreviewCorrelations:
    case Command::Report:
    case Command::Print:
    case Command::ExportCsv:
    case Command::NextPhase:
    case Command::Chinese:
    case Command::English:
    case Command::Grey:
    case Command::Blue:
    case Command::Green:
    case Command::Example:
      // Every document, editing, marking, analysis, report, language, theme and example command
      // runs on the workbench through runCommand.
      return CommandRunner::Workbench;
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an integer. It
  // is treated as a workbench command, and for such a value runCommand matches no case and does
  // nothing.
  return CommandRunner::Workbench;
}

void runCommand(Workbench& b, Command command) {
  // Whatever a command changes, the window shows it once, when it is done.
  Workbench::RefreshBatch refresh(b);
  switch (command) {
    case Command::New:
      NewDocument(b);
      break;
    case Command::Open:
      OpenDocument(b);
      break;
    case Command::Save:
      SaveDocument(b);
      break;
    case Command::SaveAs:
      SaveDocumentAs(b);
      break;
    case Command::Exit:
      ExitProgram(b);
      break;
    case Command::DisplayChart:
      ToggleShowChart(b);
      break;
    case Command::DisplayToolbar:
      ToggleToolbar(b);
      break;
    case Command::Undo:
      undoCommand(b);
      break;
    case Command::Redo:
      redoCommand(b);
      break;
    case Command::Cut:
      cutSelection(b);
      break;
    case Command::Copy:
      copySelection(b);
      break;
    case Command::Paste:
      pasteClipboard(b);
      break;
    case Command::SelectAll:
      selectInputArea(b);
      break;
    case Command::GoToRoof:
      focusRoof(b);
      break;
    case Command::ClearRow:
      clearRow(b);
      break;
    case Command::ClearColumn:
      clearColumn(b);
      break;
    case Command::DeleteRow:
      deleteRow(b);
      break;
    case Command::DeleteColumn:
      deleteColumn(b);
      break;
    case Command::MarkRow:
      toggleMarkRow(b);
      break;
    case Command::MarkColumn:
      toggleMarkColumn(b);
      break;
    case Command::MarkTop3:
      // Top3 and Last3 share one handler, which is given the kind of mark.
      markWeights(b, MarkKind::Top3);
      break;
    case Command::MarkLast3:
      markWeights(b, MarkKind::Last3);
      break;
    case Command::English:
      // switchLanguage is called only when the language differs, so a second English command does
      // nothing.
      if (!b.isEnglish()) switchLanguage(b, Language::English);
      break;
    case Command::Chinese:
      // With two languages, isEnglish() being true is the only case in which Chinese differs from
      // the current language.
      if (b.isEnglish()) switchLanguage(b, Language::Chinese);
      break;
    case Command::MarkCorrelation:
      toggleMarkCorrelation(b);
      break;
    case Command::PreviewCorrelations:
      ShowAllCorrelations(b);
      break;
    case Command::RankingRobustness:
      showRankingRobustness(b);
      break;
    case Command::ClearCorrelations:
      ClearCorrelations(b);
      break;
    case Command::Memo:
      showMemo(b);
      break;
    case Command::Report:
      reportToPdf(b);
      break;
    case Command::Print:
      printReport(b);
      break;
    case Command::ExportCsv:
      exportCsv(b);
      break;
    case Command::NextPhase:
      makeNextPhase(b);
      break;
    case Command::Grey:
      // The three theme commands differ only in the Theme they pass.
      ApplyTheme(b, Theme::Grey);
      break;
    case Command::Blue:
      ApplyTheme(b, Theme::Blue);
      break;
    case Command::Green:
      ApplyTheme(b, Theme::Green);
      break;
    // Seeded from the clock: every run its own example.
    case Command::Example:
      // The tick of the workbench clock seeds the draw, so runs at different ticks get different
      // examples.
      showExample(b, seededDraw(b.clock().tick()));
      break;
    // The windows' own (runnerOf).
    case Command::QuickStart:
    case Command::About:
    case Command::LatestVersion:
    case Command::Certificate:
    case Command::Snapshot:
    case Command::Feedback:
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ActualSize:
    case Command::FitToWindow:
    case Command::PairwiseImportance:
      // These cases do nothing here; they keep the switch complete, since their runner is a
      // window.
      break;
  }
}

}  // namespace vlq::ui
