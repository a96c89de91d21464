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
#include "editing/RowColumnCommands.h"
#include "help/Example.h"
#include "report/CsvExport.h"
#include "roof/Correlations.h"
#include "roof/Overview.h"
#include "ui/ReportCommands.h"

namespace vlq::ui {

void runCommand(Workbench& b, Command command) {
  switch (command) {
    case Command::New: NewDocument(b); break;
    case Command::Open: OpenDocument(b); break;
    case Command::Save: SaveDocument(b); break;
    case Command::SaveAs: SaveDocumentAs(b); break;
    case Command::Exit: ExitProgram(b); break;
    case Command::DisplayChart: ToggleShowChart(b); break;
    case Command::DisplayToolbar: ToggleToolbar(b); break;
    case Command::Undo: undoCommand(b); break;
    case Command::Redo: redoCommand(b); break;
    case Command::ClearRow: clearRow(b); break;
    case Command::ClearColumn: clearColumn(b); break;
    case Command::DeleteRow: deleteRow(b); break;
    case Command::DeleteColumn: deleteColumn(b); break;
    case Command::MarkRow: toggleMarkRow(b); break;
    case Command::MarkColumn: toggleMarkColumn(b); break;
    case Command::MarkTop3: markWeights(b, MarkKind::Top3); break;
    case Command::MarkLast3: markWeights(b, MarkKind::Last3); break;
    case Command::English:
      if (!b.isEnglish()) switchLanguage(b, Language::English);
      break;
    case Command::Chinese:
      if (b.isEnglish()) switchLanguage(b, Language::Chinese);
      break;
    case Command::MarkCorrelation: toggleMarkCorrelation(b); break;
    case Command::PreviewCorrelations: ShowAllCorrelations(b); break;
    case Command::RankingRobustness: ShowRankingRobustness(b); break;
    case Command::ClearCorrelations: ClearCorrelations(b); break;
    case Command::Memo: ShowMemo(b); break;
    case Command::Report: ReportToPdf(b); break;
    case Command::Print: PrintReport(b); break;
    case Command::ExportCsv: ExportCsv(b); break;
    case Command::NextPhase: makeNextPhase(b); break;
    case Command::Grey: ApplyTheme(b, Theme::Grey); break;
    case Command::Blue: ApplyTheme(b, Theme::Blue); break;
    case Command::Green: ApplyTheme(b, Theme::Green); break;
    // Seeded from the clock: every run its own example.
    case Command::Example: ShowExample(b, seededDraw(b.clock().tick())); break;
    default: break;
  }
}

}  // namespace vlq::ui
