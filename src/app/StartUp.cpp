/*
 * Puts the editor in its start state inside one refresh batch: clears history and highlight lines,
 * whitens the whole sheet, applies the stored theme, sets menu checks and the Save button, empties
 * the name labels, lays out the sheet, switches language, marks read-only cells, then shows the
 * welcome and boot timing and asks for a full refresh.
 */
#include "app/StartUp.h"

#include "app/Language.h"
#include "app/Settings.h"
#include "app/Themes.h"
#include "app/Workbench.h"
#include "sheet/SheetLayout.h"

namespace vlq {

void startUp(Workbench& bench, std::uint32_t startTick) {
  Workbench::RefreshBatch batch(bench);
  bench.operationStartTick = startTick;
  bench.nameSyncFromLabels = true;
  bench.history.clear();
  bench.lines.hideAll();
  bench.sheet.setBackground({0, 0, Sheet::kRows, Sheet::kColumns}, colour::kWhite);
  ApplyStoredTheme(bench);
  bench.setMenuCheck(&MenuState::showChart, true);
  bench.setMenuCheck(&MenuState::markTop3, false);
  bench.setMenuCheck(&MenuState::markLast3, false);
  bench.setToolbarEnabled(kSaveButton, false);
  for (int k = kFirstNameLabel; k <= kOwnCompanyLabel; ++k) bench.setItemName(k, "");
  LayoutSheet(bench.sheet);
  // Any stored "Lan" other than "EN", an empty one included, starts in Chinese.
  switchLanguage(bench, bench.settings().read("Lan") == "EN" ? Language::English : Language::Chinese);
  MarkReadOnlyCells(bench.sheet);
  bench.setStatusText(kWelcomePane, bench.tr(TextId::Welcome));
  bench.ShowTimingMessage(Operation::Booting);
  bench.refresh(kRefreshAll);
}

}  // namespace vlq
