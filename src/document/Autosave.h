#pragma once
// The running clock of status pane 3 (the autosave timer joins it here).

namespace vlq {

class Workbench;

// Every second: the local date and time in pane 3.
void onClockTick(Workbench& bench);

}  // namespace vlq
