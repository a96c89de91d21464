#pragma once
// A workbench as the editor starts it, with a folder for its files and an
// autosave timer that the test ticks by hand.

#include <string>
#include <vector>

#include "document/Autosave.h"
#include "editing/EditCycle.h"
#include "fakes/TempFolder.h"
#include "fakes/TestBench.h"

namespace vlq::test {

// Keeps every period it is given; never fires by itself.
class ManualTimer : public AutosaveTimer {
 public:
  void setPeriod(int milliseconds) override { periods.push_back(milliseconds); }
  int period() const override { return periods.empty() ? 0 : periods.back(); }
  std::vector<int> periods;
};

// An editor as it starts: untitled, clean, Save disabled; the clock at 09:05:03.
struct Editor : TestBench {
  TempFolder folder;
  ManualTimer timer;

  explicit Editor(Language language = Language::English) : TestBench(language) {
    bench.setAutosaveTimer(timer);
    bench.setTitle(bench.untitledTitle());
    bench.setToolbarEnabled(kSaveButton, false);
    time.local.tm_hour = 9;
    time.local.tm_min = 5;
    time.local.tm_sec = 3;
  }
  // Typed into (r, c) through the edit cycle: undo step, "*", Save enabled.
  void edit(int r, int c, const std::string& text) {
    bench.currentCell = {r, c};
    onEditingStarted(bench, {r, c});
    sheet.setText(r, c, text);
    FinishCellEdit(bench);
  }
  // A file with one customer requirement of the given name.
  std::string project(const std::string& name, const std::string& requirement) {
    const std::string path = folder.file(name);
    WriteBytes(path, "[Velquor(VLQ)]\r\nC1=" + requirement + "\r\nCI1=2\r\nC1T1=3\r\n");
    return path;
  }
  // One period of the autosave timer passes; false when it is not running.
  bool elapse() {
    if (timer.period() <= 0) return false;
    onAutosaveTick(bench);
    return true;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : shell.messages) texts.push_back(m.text);
    return texts;
  }
  bool undoOff() const {
    return !bench.history.canUndo() && !bench.history.canUndo() && !bench.toolbarEnabled[kUndoButton] &&
           !bench.history.canRedo() && !bench.toolbarEnabled[kRedoButton];
  }
};

}  // namespace vlq::test
