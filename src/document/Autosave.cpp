#include "document/Autosave.h"

#include "app/Workbench.h"

namespace vlq {

void OnClockTick(Workbench& bench) { bench.setStatusText(3, ClockText(bench.clock().localTime())); }

}  // namespace vlq
