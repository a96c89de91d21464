#include "roof/Overview.h"

#include "app/Workbench.h"

namespace vlq {

void CloseAllCorrelationsIfOpen(Workbench& bench) {
  if (!bench.overview.open) return;
  bench.overview.open = false;
  bench.refresh(kRefreshRoof);
}

void ShowAllCorrelations(Workbench&) {}
void ClearCorrelations(Workbench&) {}

}  // namespace vlq
