#include "app/Workbench.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "analysis/Marking.h"
#include "app/Themes.h"

#include "sheet/InputRules.h"
#include "sheet/Number.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace vlq {

using namespace region;

Clock Clock::System() {
  Clock clock;
  clock.tick = [] {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  clock.localTime = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
  };
  return clock;
}

Workbench::Workbench(Shell& shell, Settings& settings, Clock clock)
    : shell_(shell), settings_(settings), clock_(std::move(clock)) {}

void Workbench::refresh(unsigned what) {
  if (refreshDepth_ > 0) {
    pendingRefresh_ |= what;
  } else {
    shell_.refresh(what);
  }
}

Workbench::RefreshBatch::~RefreshBatch() {
  if (--bench_.refreshDepth_ == 0 && bench_.pendingRefresh_ != 0) {
    const unsigned what = std::exchange(bench_.pendingRefresh_, 0u);
    bench_.shell_.refresh(what);
  }
}

void Workbench::setTitle(std::string title) {
  title_ = std::move(title);
  shell_.setWindowTitle(title_);
}

void Workbench::setStatusText(int pane, std::string text) {
  panes_[pane] = std::move(text);
  shell_.setStatusText(pane, panes_[pane]);
}

std::string Workbench::TitlePrefix(Language language) {
  return std::string(Tr(TextId::TitleOpen, language)) + std::string(kProgramVersion) +
         std::string(Tr(TextId::TitleClose, language));
}

std::string Workbench::untitledTitle() const { return TitlePrefix(language_) + "- " + tr(TextId::UntitledName); }

Answer Workbench::message(TextId text, MessageIcon icon, MessageButtons buttons) {
  const TextId title = icon == MessageIcon::Warning ? TextId::TitleWarning : TextId::TitleMessage;
  return shell_.showMessage(tr(title), tr(text), icon, buttons);
}

bool Workbench::ValidateSheet() {
  Sheet::Batch batch(sheet);
  const std::optional<RuleFailure> failure = CheckInputRegions(sheet);
  if (!failure) return true;
  // Show the colours painted so far while the message is up.
  sheet.flush();
  message(RuleMessage(failure->rule), MessageIcon::Stop);
  const CellPos at = failure->cell;
  // Only the cell being edited has a known previous text; any other rejected
  // cell (e.g. read from a file) goes back to its region's default.
  sheet.setText(at.row, at.column, at == previousCell ? previousCellText : RegionDefault(at.row, at.column));
  return false;
}

bool Workbench::Recalculate() {
  Sheet::Batch batch(sheet);
  for (const RatingSet& set : kRatingSets) {
    std::string& caption = labels[set.label].caption;
    if (nameSyncFromLabels) {
      sheet.setText(set.technicalRow, kTextColumn, caption);
    } else {
      caption = sheet.text(set.technicalRow, kTextColumn);
    }
  }
  if (!nameSyncFromLabels) refresh(kRefreshLabels);
  const MatrixInputs inputs = ReadInputs(sheet);
  columnRelationSum = SumRelations(inputs);
  if (!ValidateSheet()) return false;
  ComputeResults(sheet, inputs, columnRelationSum);
  FeedCharts();
  return true;
}

void Workbench::FeedChartPoints() {
  Chart& customer = charts[kCustomerChart];
  Chart& technical = charts[kTechnicalChart];
  customer.title = sheet.text(kTechRelativeRow, kEvaluationColumn);
  technical.title = labels[30].caption + (isEnglish() ? " " : "") + labels[31].caption;
  for (int k = 0; k < 3; ++k) {
    const std::string& name = sheet.text(kFirstTechRatingRow + k, kTextColumn);
    customer.points[k] = {name, sheet.number(kSatisfactionRow, SatisfactionColumn(k + 1))};
    technical.points[k] = {name, sheet.number(kFirstTechRatingRow + k, kEvaluationColumn)};
  }
  customer.points[3] = {labels[25].caption, sheet.number(kSatisfactionRow, SatisfactionColumn(4))};
  technical.points[3] = {sheet.text(kDesignTargetRow, kTextColumn), sheet.number(kDesignTargetRow, kEvaluationColumn)};
  refresh(kRefreshCharts);
}

void Workbench::FeedCharts() {
  chartsVisible = menus.showChart;
  FeedChartPoints();
}

void Workbench::MoveCurrentCell(int row, int column) {
  currentCell = {row, column};
  refresh(kRefreshCurrentCell);
}

void Workbench::OnSheetClicked(int row, int column) {
  cellPosition_ = std::to_string(row) + "/" + std::to_string(column);
  refresh(kRefreshCellPosition);
  nameSyncFromLabels = !(column == kTextColumn && row >= 24 && row <= 26);
  lines.PlaceForCell(row, column, menus.markRow, menus.markColumn);
  refresh(kRefreshLines);
  if (const std::optional<TextId> hint = HintForCell(row, column)) {
    shell_.setHint(HintTarget{HintTarget::Sheet, 0}, tr(*hint));
  }
}

void Workbench::OnSheetMouseMove() { shell_.setHint(HintTarget{HintTarget::Sheet, 0}, ""); }

std::string Workbench::TimingMessage(Operation operation) const {
  static constexpr TextId kPrefix[] = {
      TextId::TimeBooting,  TextId::TimeCalculation, TextId::TimeNew,         TextId::TimeOpen,
      TextId::TimeSave,     TextId::TimeSaveAs,      TextId::TimeClearRow,    TextId::TimeClearColumn,
      TextId::TimeDeleteRow, TextId::TimeDeleteColumn, TextId::TimeSnapshot,  TextId::TimeExample};
  const std::uint32_t elapsed = clock_.tick() - operationStartTick;
  return tr(kPrefix[static_cast<int>(operation)]) + WriteNumber(elapsed / 1000.0) + tr(TextId::TimeSuffix);
}

void Workbench::ShowTimingMessage(Operation operation) { setStatusText(1, TimingMessage(operation)); }

void Workbench::SwitchLanguage(Language language) {
  const Language other = Other(language);
  language_ = language;

  setStatusText(0, tr(TextId::Welcome));
  setStatusText(1, "");
  if (std::string pane = panes_[2]; !pane.empty()) {
    const auto relabel = [&](TextId keyword, TextId prefix) {
      if (pane.find(Tr(keyword, other)) != std::string::npos && pane.size() >= 8) {
        pane = tr(prefix) + pane.substr(pane.size() - 8);
      }
    };
    relabel(TextId::SavedManualKeyword, TextId::SavedManual);
    relabel(TextId::SavedAutoKeyword, TextId::SavedAuto);
    setStatusText(2, pane);
  }

  CloseAllCorrelationsIfOpen(*this);
  WriteSheetCaptions(sheet, language);
  settings_.write("Lan", language == Language::English ? "EN" : "CN");

  const bool modified = isModified();
  std::string title = title_;
  if (title.empty() || title.find(Tr(TextId::UntitledName, other)) != std::string::npos ||
      title.find(Tr(TextId::UntitledName, language)) != std::string::npos) {
    title = untitledTitle() + (modified ? "*" : "");
  } else {
    const std::string otherPrefix = TitlePrefix(other);
    if (title.starts_with(otherPrefix)) title = TitlePrefix(language) + title.substr(otherPrefix.size());
  }
  setTitle(title);

  labels[1].caption = tr(TextId::LabelImportance);
  labels[25].caption = tr(TextId::LabelCustomerTargets);
  labels[26].caption = tr(TextId::LabelImprovementRatio);
  labels[27].caption = tr(TextId::LabelSalesPoints);
  labels[28].caption = tr(TextId::LabelAbsoluteWeights);
  labels[29].caption = tr(TextId::LabelRelativeWeights);
  labels[30].caption = tr(TextId::LabelTechnical);
  labels[31].caption = tr(TextId::LabelEvaluation);

  FeedChartPoints();
  refresh(kRefreshLanguage | kRefreshLabels | kRefreshMenus | kRefreshToolbar);
}

void Workbench::StartUp(std::uint32_t startTick) {
  RefreshBatch batch(*this);
  operationStartTick = startTick;
  nameSyncFromLabels = true;
  history.Clear();
  menus.undoEnabled = false;
  menus.redoEnabled = false;
  lines.HideAll();
  sheet.setBackground({0, 0, Sheet::kRows, Sheet::kColumns}, colour::kWhite);
  ApplyStoredTheme(*this);
  menus.showChart = true;
  menus.markTop3 = false;
  menus.markLast3 = false;
  toolbarEnabled[3] = false;
  for (int k = 2; k <= 24; ++k) labels[k].caption.clear();
  LayoutSheet(sheet);
  SwitchLanguage(settings_.read("Lan") == "EN" ? Language::English : Language::Chinese);
  MarkReadOnlyCells(sheet);
  setStatusText(0, tr(TextId::Welcome));
  ShowTimingMessage(Operation::Booting);
  refresh(kRefreshAll);
}

void Workbench::setAutosaveInterval(std::string text) {
  autosaveText_ = std::move(text);
  autosavePeriodMs_ = 0;
  refresh(kRefreshToolbar);
}

void Workbench::OnLabelMouseMove(int label) {
  std::string tip;
  const std::string& caption = labels[label].caption;
  if (label == 1) {
    if (caption.empty()) return;
    tip = caption;
  } else if (label >= 2 && label <= 24) {
    tip = caption.empty() ? tr(TextId::LabelEmptyTip) : caption;
  } else if (label >= 25 && label <= 29) {
    tip = caption;
  } else if (label == 30 || label == 31) {
    tip = labels[30].caption + (isEnglish() ? " " : "") + labels[31].caption;
  } else {
    return;
  }
  shell_.setHint(HintTarget{HintTarget::Label, label}, tip);
}

void Workbench::OnChartDoubleClicked() {
  chartView = chartView == ChartView::Enlarged ? ChartView::Small : ChartView::Enlarged;
  refresh(kRefreshCharts);
}

void Workbench::OnChartMouseMove(int chart) {
  shell_.setHint(HintTarget{HintTarget::Chart, chart}, tr(chartView == ChartView::Enlarged ? TextId::ChartZoomOut : TextId::ChartZoomIn));
}

std::string Workbench::ClockText() const {
  const std::tm t = clock_.localTime();
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d  %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text;
}

void Workbench::ClearPairHighlight() {
  for (int k = 2; k <= 21; ++k) {
    labels[k].gradient.reset();
    labels[k].background = colour::kWhite;
    labels[k].textColour = colour::kBlack;
  }
  refresh(kRefreshLabels);
}

}  // namespace vlq
