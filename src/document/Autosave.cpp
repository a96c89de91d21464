#include "document/Autosave.h"

#include <optional>

#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/Memo.h"
#include "document/ProjectFile.h"
#include "sheet/Number.h"

namespace vlq {

namespace {

constexpr int kMinuteMs = 60000;
// The box's own hint, which is not judged as an interval.
constexpr std::string_view kRangeText = "1-15";

void showIntervalError(Workbench& bench) { bench.message(TextId::AutosaveInvalid, MessageIcon::Stop); }

// Writes the document to `path` for the autosave. Success: title without "*",
// Save off, pane 2 with the autosave time. Failure: pane 2 says so, the "*"
// and the Save button stay, and the error box comes once per file until a
// save succeeds again.
bool autosaveTo(Workbench& bench, const std::string& path) {
  if (!WriteProjectFile(bench, path)) {
    bench.setStatusText(kSavePane, saveTimeText(bench, TextId::AutosaveFailed));
    if (bench.reportedAutosaveFailure != path) {
      bench.reportedAutosaveFailure = path;
      showFileFailure(bench, TextId::SaveFailed, path);
    }
    return false;
  }
  bench.reportedAutosaveFailure.clear();
  bench.setTitle(titleForFile(bench, path));
  bench.currentPath = path;
  bench.setToolbarEnabled(kSaveButton, false);
  bench.setStatusText(kSavePane, saveTimeText(bench, TextId::SavedAuto));
  return true;
}

}  // namespace

void onAutosaveIntervalEdited(Workbench& bench, std::string text) {
  // Lengths count bytes. A text with any non-ASCII character is refused by
  // one step or the other, so UTF-8 bytes judge it as the file's code page would.
  const std::size_t bytes = text.size();
  const bool judged = !text.empty() && bytes < 3;
  const bool tooLong = bytes > 2 && text != kRangeText;
  const double minutes = judged ? readNumber(text) : 0;
  bench.setAutosaveInterval(std::move(text));
  if (judged) {
    if (minutes >= 1 - kZeroTolerance && minutes <= 15 + kZeroTolerance) {
      bench.autosaveTimer().setPeriod(static_cast<int>(minutes * kMinuteMs));
    } else {
      showIntervalError(bench);
    }
  }
  if (tooLong) showIntervalError(bench);
}

void onAutosaveBoxFocused(Workbench& bench) { onAutosaveIntervalEdited(bench, ""); }

void onAutosaveMouseMove(Workbench& bench, int control) {
  bench.shell().setHint({HintTarget::Autosave, control}, bench.tr(TextId::AutosaveTip));
}

void onAutosaveTick(Workbench& bench) {
  // The dialog of an earlier tick, or any other question, is still waiting:
  // the next tick comes soon enough.
  if (bench.shell().modalOpen()) return;
  if (!bench.currentPath.empty()) {
    autosaveTo(bench, bench.currentPath);
    return;
  }
  const std::optional<std::string> chosen = bench.shell().askFile(Shell::FileMode::Save, bench.lastChosenFile);
  if (!chosen) return;  // asked again at the next tick
  bench.lastChosenFile = *chosen;
  // A file just chosen that cannot be written is reported every time.
  bench.reportedAutosaveFailure.clear();
  if (!autosaveTo(bench, *chosen)) return;
  bench.message(TextId::SavedSuccessfully, MessageIcon::Information);
  followDocumentInMemo(bench);
}

void onClockTick(Workbench& bench) { bench.setStatusText(kClockPane, clockText(bench.clock().localTime())); }

}  // namespace vlq
