/*
 * Implements the Workbench's setters, each storing a value and asking the shell for a refresh,
 * along with the batching of those requests, message boxes, item names, language captions and
 * operation timing. refresh sends its bits to the shell at once, or ORs them into pendingRefresh_
 * while a RefreshBatch is alive, until the outermost batch ends or flushRefresh runs. message
 * flushes the sheet and the pending refreshes before it blocks, so nothing held back stays hidden
 * behind the box.
 */
#include "app/Workbench.h"

#include <utility>

#include "sheet/Number.h"
#include "sheet/Regions.h"

namespace vlq {

Workbench::Workbench(Shell& shell, Settings& settings, Clock clock)
    : shell_(shell), settings_(settings), clock_(std::move(clock)) {}

void Workbench::refresh(unsigned what) {
  if (refreshDepth_ > 0) {
    // Bits merge by OR, so kRefreshMenus asked for twice within a batch is sent once.
    pendingRefresh_ |= what;
  } else {
    shell_.refresh(what);
  }
}

void Workbench::flushRefresh() {
  if (pendingRefresh_ != 0) shell_.refresh(std::exchange(pendingRefresh_, 0u));
}

Workbench::RefreshBatch::~RefreshBatch() {
  // Only the outermost batch sends: when an inner batch ends, the depth stays above zero and the
  // bits stay pending.
  if (--bench_.refreshDepth_ == 0 && bench_.pendingRefresh_ != 0) {
    const unsigned what = std::exchange(bench_.pendingRefresh_, 0u);
    bench_.shell_.refresh(what);
  }
}

void Workbench::setTitle(std::string title) {
  title_ = std::move(title);
  shell_.setWindowTitle(title_);
}

void Workbench::setStatusText(StatusPane pane, std::string text) {
  panes_[pane] = std::move(text);
  shell_.setStatusText(pane, panes_[pane]);
}

void Workbench::setToolbarEnabled(ToolbarButton button, bool enabled) {
  toolbarEnabled_[button] = enabled;
  refresh(kRefreshToolbar);
}

void Workbench::setMenuCheck(bool MenuState::*check, bool on) {
  menus_.*check = on;
  refresh(kRefreshMenus);
}

void Workbench::setTheme(Theme theme) {
  menus_.theme = theme;
  // The theme colours the menus, the window and the highlight lines.
  refresh(kRefreshTheme | kRefreshMenus | kRefreshLines);
}

std::string Workbench::titlePrefix(Language language) {
  return std::string(translate(TextId::TitleOpen, language)) + std::string(kProgramVersion) +
         std::string(translate(TextId::TitleClose, language));
}

std::string Workbench::untitledTitle(Language language) {
  return titlePrefix(language) + "- " + std::string(translate(TextId::UntitledName, language));
}

Answer Workbench::message(TextId text, MessageIcon icon, MessageButtons buttons) {
  return message(tr(text), icon, buttons);
}

Answer Workbench::message(const std::string& text, MessageIcon icon, MessageButtons buttons) {
  const TextId title = icon == MessageIcon::Warning ? TextId::TitleWarning : TextId::TitleMessage;
  // Whatever a command changed so far (cells, labels, roof) is what the user
  // sees while reading the box.
  sheet.flush();
  flushRefresh();
  const std::uint32_t shownAt = clock_.tick();
  const Answer answer = shell_.showMessage(tr(title), text, icon, buttons);
  // Moving the start forward by the wait keeps the box's open time out of TimingMessage's elapsed
  // time. Unsigned subtraction still gives the right difference if the tick count wraps.
  operationStartTick += clock_.tick() - shownAt;
  return answer;
}

void Workbench::setItemName(int label, std::string_view name, NameChange change) {
  if (!isNameLabel(label)) return;
  const int column = region::labelColumn(label);
  if (change == NameChange::Undoable) {
    // The snapshot is taken before any write below, so it holds the old name.
    edit.snapshotCell = {region::kNameRow, column};
    edit.cellSnapshot = sheet.text(region::kNameRow, column);
  }
  // A copy first: `name` may be the text of a cell written below.
  std::string text(name);
  // Labels below the first rating set's label give a negative index and touch no set row. If that
  // label is 22, label 23 gives set 1.
  const int set = label - region::kRatingSets[0].label;
  if (set >= 0) sheet.setText(region::kRatingSets[set].technicalRow, region::kTextColumn, text);
  sheet.setText(region::kNameRow, column, text);
  labels[label].caption_ = std::move(text);
  refresh(kRefreshLabels);
}

void Workbench::setLanguage(Language language) {
  language_ = language;
  static constexpr std::pair<int, TextId> kFixed[] = {
      {1, TextId::LabelImportance},   {25, TextId::LabelCustomerTargets}, {26, TextId::LabelImprovementRatio},
      {27, TextId::LabelSalesPoints}, {28, TextId::LabelAbsoluteWeights}, {29, TextId::LabelRelativeWeights},
      {30, TextId::LabelTechnical},   {31, TextId::LabelEvaluation}};
  // Only the captions listed here change; the name labels keep their names.
  for (const auto& [label, text] : kFixed) labels[label].caption_ = tr(text);
}

void Workbench::MoveCurrentCell(int row, int column) {
  currentCell = {row, column};
  refresh(kRefreshCurrentCell);
}

void Workbench::setCellPositionText(std::string text) {
  cellPosition_ = std::move(text);
  refresh(kRefreshCellPosition);
}

std::string Workbench::TimingMessage(Operation operation) const {
  static constexpr TextId kPrefix[] = {TextId::TimeBooting,      TextId::TimeCalculation, TextId::TimeNew,
                                       TextId::TimeOpen,         TextId::TimeSave,        TextId::TimeSaveAs,
                                       TextId::TimeClearRow,     TextId::TimeClearColumn, TextId::TimeDeleteRow,
                                       TextId::TimeDeleteColumn, TextId::TimeSnapshot,    TextId::TimeExample,
                                       TextId::TimeNextPhase};
  const std::uint32_t elapsed = clock_.tick() - operationStartTick;
  // kPrefix follows the order of Operation, so the enum's value indexes it. elapsed / 1000.0 turns
  // 2500 ticks into 2.5.
  return tr(kPrefix[static_cast<int>(operation)]) + writeNumber(elapsed / 1000.0) + tr(TextId::TimeSuffix);
}

void Workbench::ShowTimingMessage(Operation operation) { setStatusText(kTimingPane, TimingMessage(operation)); }

void Workbench::setAutosaveInterval(std::string text) {
  autosaveText_ = std::move(text);
  // A period of 0 stops the timer, whatever the new text is.
  autosaveTimer_->setPeriod(0);
  refresh(kRefreshToolbar);
}

}  // namespace vlq
