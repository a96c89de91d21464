#include "document/Autosave.h"

#include "app/Workbench.h"

namespace vlq {

void onClockTick(Workbench& bench) { bench.setStatusText(3, clockText(bench.clock().localTime())); }

}  // namespace vlq
