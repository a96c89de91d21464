#pragma once
// The autosave: its interval box on the toolbar row, the periodic save, and
// the running clock of status pane 3.

#include <string>

namespace vlq {

class Workbench;

// The periodic timer behind the autosave. The screen runs it on its event loop
// and calls onAutosaveTick at each period; tests tick it by hand. Its period is
// the whole autosave state: 0 means off.
class AutosaveTimer {
 public:
  virtual ~AutosaveTimer() = default;
  // 0 stops the timer; any other period starts the count again from zero.
  virtual void setPeriod(int milliseconds) = 0;
  virtual int period() const = 0;
};

// A timer that keeps its period and never fires: the workbench's own until
// the screen lends it a running one.
class HeldTimer : public AutosaveTimer {
 public:
  void setPeriod(int milliseconds) override { period_ = milliseconds; }
  int period() const override { return period_; }

 private:
  int period_ = 0;
};

// The user changed the text of the interval box: the autosave stops, then
// starts again at a valid interval of 1 to 15 minutes; anything else shows
// the error box (except the box's own hint "1-15").
void onAutosaveIntervalEdited(Workbench& bench, std::string text);
// The user put the focus into the box: it is emptied, which stops the autosave.
void onAutosaveBoxFocused(Workbench& bench);
// The mouse moved over the box (0) or its caption (1).
void onAutosaveMouseMove(Workbench& bench, int control);

// One period has passed: a titled document is written to its file without a
// word; an untitled one asks for a file first. Skipped while a modal box is up.
void onAutosaveTick(Workbench& bench);

// Every second: the local date and time in pane 3.
void onClockTick(Workbench& bench);

}  // namespace vlq
