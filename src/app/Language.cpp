#include "app/Language.h"

#include <string>
#include <string_view>

#include "analysis/Charts.h"
#include "analysis/RankingRobustness.h"
#include "app/Settings.h"
#include "app/Workbench.h"
#include "document/Memo.h"
#include "roof/Overview.h"
#include "sheet/SheetLayout.h"

namespace vlq {

void switchLanguage(Workbench& bench, Language language) {
  // One refresh for the whole command: the window shows its outcome once, when it is done.
  Workbench::RefreshBatch refresh(bench);
  const Language other = otherLanguage(language);
  // Its texts were chosen when it was filled; a memo typed there is offered
  // for saving in the language it was typed in.
  closeMemoIfOpen(bench);
  bench.setLanguage(language);

  bench.setStatusText(kWelcomePane, bench.tr(TextId::Welcome));
  bench.setStatusText(kTimingPane, "");
  if (std::string pane = bench.statusText(kSavePane); !pane.empty() && pane.size() >= 8) {
    const std::string time = pane.substr(pane.size() - 8);
    if (pane.starts_with(translate(TextId::AutosaveFailed, other))) {
      // Its label holds the autosave keyword too, but it tells of a failure.
      pane = bench.tr(TextId::AutosaveFailed) + time;
    } else {
      const auto relabel = [&](TextId keyword, TextId prefix) {
        if (pane.find(translate(keyword, other)) != std::string::npos) pane = bench.tr(prefix) + time;
      };
      relabel(TextId::SavedManualKeyword, TextId::SavedManual);
      relabel(TextId::SavedAutoKeyword, TextId::SavedAuto);
    }
    bench.setStatusText(kSavePane, pane);
  }

  CloseAllCorrelationsIfOpen(bench);
  closeRankingRobustnessIfOpen(bench);
  WriteSheetCaptions(bench.sheet, language);
  bench.settings().write("Lan", language == Language::English ? "EN" : "CN");

  const bool modified = bench.isModified();
  std::string title = bench.title();
  // Only the untitled title itself is rebuilt: a saved file may well be named
  // "Untitled.vlq" or lie in a folder so named, and its path must stay.
  const std::string_view bare = std::string_view(title).substr(0, title.size() - (modified ? 1 : 0));
  if (bare.empty() || bare == Workbench::untitledTitle(other) || bare == Workbench::untitledTitle(language)) {
    title = bench.untitledTitle() + (modified ? "*" : "");
  } else {
    const std::string otherPrefix = Workbench::titlePrefix(other);
    if (title.starts_with(otherPrefix)) title = Workbench::titlePrefix(language) + title.substr(otherPrefix.size());
  }
  bench.setTitle(title);

  feedChartPoints(bench);
  bench.refresh(kRefreshLanguage | kRefreshLabels | kRefreshMenus | kRefreshToolbar);
}

}  // namespace vlq
