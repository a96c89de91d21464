// One full recalculation of a filled matrix against the bare cost of reading
// every input cell as a number once.

#include <benchmark/benchmark.h>

#include "app/Workbench.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace {

using namespace vlq;
using namespace vlq::region;

class NullShell : public Shell {
 public:
  Answer showMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
    return Answer::Ok;
  }
  std::optional<std::string> askText(const std::string&, const std::string&) override { return std::nullopt; }
  void setWindowTitle(const std::string&) override {}
  void setStatusText(int, const std::string&) override {}
  void setHint(HintTarget, const std::string&) override {}
  void setBusy(bool) override {}
  void refresh(unsigned) override {}
  std::optional<std::string> askFile(FileMode, const std::string&) override { return std::nullopt; }
  void quit() override {}
};

class NullSettings : public Settings {
 public:
  std::string read(const std::string&) const override { return {}; }
  void write(const std::string&, const std::string&) override {}
};

void Fill(Sheet& sheet) {
  const char* relation[] = {"1", "3", "9", ""};
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = CustomerRow(i);
    sheet.setText(r, kTextColumn, "Requirement " + std::to_string(i));
    sheet.setText(r, kImportanceColumn, std::to_string(1 + i % 10));
    for (int k = 1; k <= 4; ++k) sheet.setText(r, RatingColumn(k), std::to_string(1 + (i + k) % 5));
    sheet.setText(r, kSalesPointColumn, i % 3 == 0 ? "1.5" : i % 3 == 1 ? "1.2" : "1");
    for (int j = 1; j <= kTechnicalCount; ++j) sheet.setText(r, TechColumn(j), relation[(i * j) % 4]);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    sheet.setText(kDirectionRow, TechColumn(j), j % 2 ? "+" : "-");
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
      sheet.setText(r, TechColumn(j), std::to_string(1 + (r + j) % 5));
  }
}

struct Fixture {
  NullShell shell;
  NullSettings settings;
  Workbench bench{shell, settings};
  Fixture() {
    LayoutSheet(bench.sheet);
    WriteSheetCaptions(bench.sheet, Language::English);
    MarkReadOnlyCells(bench.sheet);
    Fill(bench.sheet);
  }
};

void BM_FullRecalculate(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.bench.Recalculate());
}
BENCHMARK(BM_FullRecalculate);

// The pass after an edit: one importance changes, and with it every customer
// weight, every technical weight and the satisfaction figures.
void BM_RecalculateAfterAnEdit(benchmark::State& state) {
  Fixture f;
  bool high = false;
  for (auto _ : state) {
    high = !high;
    f.bench.sheet.setText(kFirstCustomerRow, kImportanceColumn, high ? "9.5" : "3");
    benchmark::DoNotOptimize(f.bench.Recalculate());
  }
}
BENCHMARK(BM_RecalculateAfterAnEdit);

void BM_ReadEveryInputOnce(benchmark::State& state) {
  Fixture f;
  const Sheet& sheet = f.bench.sheet;
  for (auto _ : state) {
    double sum = 0;
    for (int r = kFirstCustomerRow; r <= kLastCustomerRow; ++r) {
      sum += sheet.number(r, kImportanceColumn) + sheet.number(r, kSalesPointColumn);
      for (int k = 1; k <= 4; ++k) sum += sheet.number(r, RatingColumn(k));
      for (int j = 1; j <= kTechnicalCount; ++j) sum += sheet.number(r, TechColumn(j));
    }
    for (int j = 1; j <= kTechnicalCount; ++j) {
      sum += sheet.number(kDirectionRow, TechColumn(j));
      for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r) sum += sheet.number(r, TechColumn(j));
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadEveryInputOnce);

}  // namespace
