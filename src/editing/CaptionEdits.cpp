/*
 * Handles mouse actions on the caption labels above the sheet and the View menu's row and column
 * marking. A press moves the workbench's current cell onto a label's column, and the menus'
 * markRow and markColumn flags decide which highlight lines it shows. A double click asks for a
 * new name and, when one is given, passes it through the edit cycle. The handlers that change
 * labels or lines end by refreshing that part of the window.
 */
#include "editing/CaptionEdits.h"

#include <optional>
#include <string>

#include "analysis/Charts.h"
#include "analysis/Marking.h"
#include "app/Themes.h"
#include "app/Workbench.h"
#include "editing/EditCycle.h"
#include "sheet/Regions.h"

namespace vlq {

using namespace region;

void onLabelLeftPress(Workbench& bench, int label) {
  // Labels outside kImportanceLabel..kLastColumnLabel are ignored; the row frame always goes
  // because a label press selects a column, not a row.
  if (label < kImportanceLabel || label > kLastColumnLabel) return;
  bench.lines.hideRowFrame();
  bench.MoveCurrentCell(kNameRow, labelCursorColumn(label));
  if (bench.menus.markColumn) {
    bench.lines.placeColumnFrame(labelFirstColumn(label));
  } else {
    bench.lines.hideColumnFrame();
  }
  bench.refresh(kRefreshLines);
}

void onLabelDoubleClick(Workbench& bench, int label) {
  if (!isNameLabel(label)) return;
  CaptionLabel& shown = bench.labels[label];
  // The tint is drawn before the input box opens, so the label stays marked while the user types;
  // it goes back to white afterwards whether or not a name came back.
  shown.background = themeTint(bench.menus.theme);
  bench.refresh(kRefreshLabels);

  const std::optional<std::string> name = bench.shell().askText(bench.tr(TextId::LabelInputPrompt), shown.caption());
  // A cancelled box leaves the name, the sheet and the modified state alone, but an empty string
  // is a value and renames the item to empty.
  if (name) {
    bench.setItemName(label, *name, Workbench::NameChange::Undoable);
    FinishCellEdit(bench);
    // The overview lists technical requirements by name.
    if (isTechnicalLabel(label)) CloseAllCorrelationsIfOpen(bench);
    MarkModified(bench);
    ResetAnalysisMarks(bench);
  }
  shown.background = colour::kWhite;
  // Chart points are fed again even when the box was cancelled.
  if (isRatingSetLabel(label)) feedChartPoints(bench);
  bench.refresh(kRefreshLabels);
}

void onLabelRightPress(Workbench& bench, int label) {
  if (!isNameLabel(label)) return;
  bench.MoveCurrentCell(kNameRow, labelColumn(label));
}

void onLabelMouseMove(Workbench& bench, int label) {
  std::string tip;
  const std::string& caption = bench.labels[label].caption();
  // An importance label with no caption leaves the earlier hint in place, while an empty name
  // label gets the LabelEmptyTip text.
  if (label == kImportanceLabel) {
    if (caption.empty()) return;
    tip = caption;
  } else if (isNameLabel(label)) {
    tip = caption.empty() ? bench.tr(TextId::LabelEmptyTip) : caption;
  } else if (label >= kCustomerTargetLabel && label <= kLastColumnLabel) {
    tip = caption;
  } else if (label == kTechnicalTitleLabel || label == kEvaluationTitleLabel) {
    // The two title labels share one tip: their captions joined, with a space only in English.
    tip = bench.labels[kTechnicalTitleLabel].caption() + (bench.isEnglish() ? " " : "") +
          bench.labels[kEvaluationTitleLabel].caption();
  } else {
    return;
  }
  bench.shell().setHint(HintTarget{HintTarget::Label, label}, tip);
}

void ClearPairHighlight(Workbench& bench) {
  // Every label from kFirstNameLabel to kLastTechnicalLabel loses its gradient and colours,
  // whichever pair was shown.
  for (int k = kFirstNameLabel; k <= kLastTechnicalLabel; ++k) {
    CaptionLabel& label = bench.labels[k];
    label.gradient.reset();
    label.background = colour::kWhite;
    label.textColour = colour::kBlack;
  }
  bench.refresh(kRefreshLabels);
}

void toggleMarkRow(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  // Turning marking on places no lines; they appear at the next click or cursor move.
  bench.setMenuCheck(&MenuState::markRow, !bench.menus.markRow);
  if (!bench.menus.markRow) bench.lines.hideRowFrame();
  bench.refresh(kRefreshLines);
}

void toggleMarkColumn(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  bench.setMenuCheck(&MenuState::markColumn, !bench.menus.markColumn);
  if (!bench.menus.markColumn) bench.lines.hideColumnFrame();
  bench.refresh(kRefreshLines);
}

void hideHighlightLines(Workbench& bench) {
  bench.lines.hideAll();
  bench.refresh(kRefreshLines);
}

}  // namespace vlq
