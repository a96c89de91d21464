// One full recalculation of a filled matrix against the bare cost of reading
// every input cell as a number once.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace {

using namespace vlq;
using namespace vlq::region;

struct Fixture : bench::LaidOutBench {
  Fixture() : LaidOutBench(Language::English) { bench::FillInputs(bench.sheet); }
};

void BM_FullRecalculate(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(Recalculate(f.bench));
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
    benchmark::DoNotOptimize(Recalculate(f.bench));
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
      for (int k = 1; k <= 4; ++k) sum += sheet.number(r, ratingColumn(k));
      for (int j = 1; j <= kTechnicalCount; ++j) sum += sheet.number(r, techColumn(j));
    }
    for (int j = 1; j <= kTechnicalCount; ++j) {
      sum += sheet.number(kDirectionRow, techColumn(j));
      for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r) sum += sheet.number(r, techColumn(j));
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadEveryInputOnce);

}  // namespace
