#include "editing/CaptionEdits.h"

#include "analysis/Marking.h"
#include "app/Themes.h"
#include "app/Workbench.h"
#include "editing/EditCycle.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

void OnLabelLeftPress(Workbench& bench, int label) {
  if (label < 1 || label > 29) return;
  bench.lines.HideRowFrame();
  bench.MoveCurrentCell(kNameRow, label == 1 ? 17 : LabelColumn(label));
  if (bench.menus.markColumn) {
    bench.lines.PlaceColumnFrame(LabelFirstColumn(label));
  } else {
    bench.lines.HideColumnFrame();
  }
  bench.refresh(kRefreshLines);
}

void OnLabelDoubleClick(Workbench& bench, int label) {
  if (label < 2 || label > 24) return;
  const int column = LabelColumn(label);
  CaptionLabel& shown = bench.labels[label];
  shown.background = ThemeTint(bench.menus.theme);
  bench.refresh(kRefreshLabels);

  TakeCellSnapshot(bench, {kNameRow, column});
  const std::optional<std::string> name = bench.shell().askText(bench.tr(TextId::LabelInputPrompt), shown.caption);
  const bool ratingSet = label >= 22;
  const int nameRow = kFirstTechRatingRow + (label - 22);
  if (name) {
    shown.caption = *name;
    bench.sheet.setText(kNameRow, column, *name);
    // The name cell first, so the recalculation's name copy finds both sides agreeing.
    if (ratingSet) bench.sheet.setText(nameRow, kTextColumn, *name);
    FinishCellEdit(bench);
    // The overview lists technical requirements by name.
    if (label <= 21) CloseAllCorrelationsIfOpen(bench);
    MarkModified(bench);
    ResetAnalysisMarks(bench);
  }
  shown.background = colour::kWhite;
  if (ratingSet) {
    bench.sheet.setText(nameRow, kTextColumn, bench.sheet.text(kNameRow, column));
    bench.FeedChartPoints();
  }
  bench.refresh(kRefreshLabels);
}

void OnLabelRightPress(Workbench& bench, int label) {
  if (label < 2 || label > 24) return;
  bench.MoveCurrentCell(kNameRow, LabelColumn(label));
}

void ToggleMarkRow(Workbench& bench) {
  bench.menus.markRow = !bench.menus.markRow;
  if (!bench.menus.markRow) bench.lines.HideRowFrame();
  bench.refresh(kRefreshMenus | kRefreshLines);
}

void ToggleMarkColumn(Workbench& bench) {
  bench.menus.markColumn = !bench.menus.markColumn;
  if (!bench.menus.markColumn) bench.lines.HideColumnFrame();
  bench.refresh(kRefreshMenus | kRefreshLines);
}

void HideHighlightLines(Workbench& bench) {
  bench.lines.HideAll();
  bench.refresh(kRefreshLines);
}

}  // namespace vlq
