#include "document/DocumentCommands.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "analysis/Marking.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "document/IniFile.h"
#include "document/Memo.h"
#include "document/ProjectFile.h"
#include "editing/CaptionEdits.h"
#include "editing/EditCycle.h"
#include "roof/Overview.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

namespace {

// The document's save prompt, when `modified`. True when it may go.
bool settleDocument(Workbench& bench, bool modified) {
  if (!modified) return true;
  switch (bench.message(TextId::SavePrompt, MessageIcon::Warning, MessageButtons::YesNoCancel)) {
    case Answer::Yes:
      return SaveDocument(bench);
    case Answer::No:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool settleChanges(Workbench& bench) {
  // The "*" that a saved memo adds asks for no save of its own: the memo is on disk.
  const bool modified = bench.isModified();
  return settleTypedMemo(bench, MessageButtons::YesNoCancel) && settleDocument(bench, modified);
}

// Undo steps belong to the document they were made in.
void forgetHistory(Workbench& bench) {
  bench.history.clear();
  bench.refresh(kRefreshMenus);
  SyncUndoRedoButtons(bench);
  // The text kept for a rejected value came from the old document too.
  bench.edit.previousCell = CellPos{};
  bench.edit.previousCellText.clear();
  forgetCurrentCell(bench);
}

namespace {

// Writes the document to `path`. Success shows the title without "*", the
// timing, the save time and the message, and turns Save off; a failure shows
// its message and changes nothing else.
bool saveTo(Workbench& bench, const std::string& path, Operation operation) {
  bench.startOperation();
  if (!WriteProjectFile(bench, path)) {
    showFileFailure(bench, TextId::SaveFailed, path);
    return false;
  }
  bench.setTitle(titleForFile(bench, path));
  bench.currentPath = path;
  rememberRecentFile(bench, path);
  bench.ShowTimingMessage(operation);
  bench.setStatusText(kSavePane, saveTimeText(bench, TextId::SavedManual));
  bench.reportedAutosaveFailure.clear();
  bench.setToolbarEnabled(kSaveButton, false);
  bench.message(TextId::SavedSuccessfully, MessageIcon::Information);
  return true;
}

// Whether the program may end: the memo's question, then the save prompt or,
// for a document without changes, the quit confirmation.
bool confirmEnd(Workbench& bench) {
  const bool modified = bench.isModified();
  if (!settleTypedMemo(bench, MessageButtons::YesNoCancel)) return false;
  if (modified) return settleDocument(bench, true);
  return bench.message(TextId::QuitConfirm, MessageIcon::Warning, MessageButtons::OkCancel) == Answer::Ok;
}

}  // namespace

std::string titleForFile(const Workbench& bench, const std::string& path) {
  return Workbench::titlePrefix(bench.language()) + "- " + path;
}

std::string saveTimeText(const Workbench& bench, TextId label) {
  const std::tm now = bench.clock().localTime();
  char time[48];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  return bench.tr(label) + time;
}

void showFileFailure(Workbench& bench, TextId text, const std::string& path, const std::string& reason) {
  std::string message = bench.tr(text) + "\n" + path;
  if (!reason.empty()) message += "\n" + reason;
  bench.shell().showMessage(bench.tr(TextId::TitleMessage), message, MessageIcon::Stop, MessageButtons::Ok);
}

void ResetSheet(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  Sheet::Batch batch(bench.sheet);
  Sheet& sheet = bench.sheet;
  bench.chartsVisible = false;
  for (int box = 1; box <= 3; ++box) bench.roof.SetChecked(box, false);
  for (int label = kFirstNameLabel; label <= kOwnCompanyLabel; ++label) bench.setItemName(label, "");
  for (int k = 1; k <= kTechnicalCount; ++k) {
    const int c = techColumn(k);
    sheet.setText(kDirectionRow, c, "");
    for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) sheet.setText(r, c, "");
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r) sheet.setText(r, c, "");
  }
  for (int j = 1; j <= kCustomerCount; ++j) {
    const int r = customerRow(j);
    for (int c : {kTextColumn, kImportanceColumn, kRatingAColumn, kRatingBColumn, kOwnColumn, kTargetColumn})
      sheet.setText(r, c, "");
    sheet.setText(r, kSalesPointColumn, "1");
  }
  bench.refresh(kRefreshCharts | kRefreshRoof | kRefreshLabels);
}

void NewDocument(Workbench& bench) {
  if (!settleChanges(bench)) return;
  startNewDocument(bench, Operation::NewFile, {});
}

void startNewDocument(Workbench& bench, Operation operation, const std::function<void(Workbench&)>& fill) {
  // One refresh for the whole command: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  bench.startOperation();
  hideHighlightLines(bench);
  bench.setAutosaveInterval("");
  bench.currentPath.clear();
  ResetAnalysisMarks(bench);
  bench.setTitle(bench.untitledTitle());
  bench.shell().setBusy(true);
  CloseAllCorrelationsIfOpen(bench);
  forgetHistory(bench);
  {
    Sheet::Batch batch(bench.sheet);
    bench.roof.clearAll();
    bench.pairwise = {};
    bench.refresh(kRefreshRoof);
    ResetSheet(bench);
    if (fill) fill(bench);
    Recalculate(bench);
    // The recalculation shows the charts as the View menu says; a new document has none.
    bench.chartsVisible = false;
    bench.refresh(kRefreshCharts);
  }
  bench.ShowTimingMessage(operation);
  bench.setStatusText(kSavePane, "");
  bench.shell().setBusy(false);
  refillMemoForNewDocument(bench);
}

void OpenDocument(Workbench& bench) {
  if (!settleChanges(bench)) return;
  const std::optional<std::string> chosen = bench.shell().askFile(Shell::FileMode::Open, bench.lastChosenFile);
  if (!chosen) return;
  bench.lastChosenFile = *chosen;
  openDocumentAt(bench, *chosen);
}

bool openDocumentAt(Workbench& bench, const std::string& path) {
  // One refresh for the whole command: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  bench.startOperation();
  bench.shell().setBusy(true);
  {
    Sheet::Batch batch(bench.sheet);
    // The read comes first: a file that cannot be read, or holds no project, leaves the document as it was.
    const ProjectRead read = ReadProjectFile(bench, path);
    if (read != ProjectRead::Done) {
      bench.shell().setBusy(false);
      showFileFailure(bench, TextId::OpenFailed, path,
                      read == ProjectRead::NotProject ? bench.tr(TextId::NotProjectFile) : "");
      return false;
    }
    removeStaleTemporaries(folderOf(path));  // a save into this folder killed half-way
    ResetAnalysisMarks(bench);
    CloseAllCorrelationsIfOpen(bench);
    forgetHistory(bench);
    bench.setTitle(titleForFile(bench, path));
    bench.currentPath = path;
    rememberRecentFile(bench, path);
    Recalculate(bench);
    bench.setToolbarEnabled(kSaveButton, false);
  }
  bench.ShowTimingMessage(Operation::OpenFile);
  bench.setStatusText(kSavePane, "");
  bench.shell().setBusy(false);
  refillMemoForNewDocument(bench);
  return true;
}

bool openGivenFile(Workbench& bench, const std::string& path) {
  return settleChanges(bench) && openDocumentAt(bench, path);
}

void openRecentFile(Workbench& bench, int index) {
  const std::vector<std::string>& list = bench.recentFiles();
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  const std::string path = list[static_cast<std::size_t>(index)];
  // Asked before the save question: a file that is gone needs no decision about the open one.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    bench.setRecentFiles(withoutRecentFile(list, path));
    bench.message(bench.tr(TextId::RecentFileMissing) + "\n" + path, MessageIcon::Warning);
    return;
  }
  openGivenFile(bench, path);
}

void clearRecentFiles(Workbench& bench) { bench.setRecentFiles({}); }

void rememberRecentFile(Workbench& bench, const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string full = error ? path : absolute.lexically_normal().string();
  if (!bench.recentFiles().empty() && bench.recentFiles().front() == full) return;
  bench.setRecentFiles(withRecentFile(bench.recentFiles(), full));
}

bool SaveDocument(Workbench& bench) {
  if (bench.currentPath.empty()) return SaveDocumentAs(bench);
  return saveTo(bench, bench.currentPath, Operation::SaveFile);
}

bool SaveDocumentAs(Workbench& bench) {
  const std::optional<std::string> chosen = bench.shell().askFile(Shell::FileMode::Save, bench.lastChosenFile);
  if (!chosen) return false;
  bench.lastChosenFile = *chosen;
  if (!saveTo(bench, *chosen, Operation::SaveAs)) return false;
  followDocumentInMemo(bench);
  return true;
}

bool onCloseRequest(Workbench& bench) {
  if (!confirmEnd(bench)) return false;
  bench.shell().quit();
  return true;
}

void ExitProgram(Workbench& bench) { onCloseRequest(bench); }

}  // namespace vlq
