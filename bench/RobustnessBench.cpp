// The ranking robustness analysis of a filled 15 x 20 matrix with its default
// 2,000 trials: it runs after every recalculation while its window is open,
// so it has to stay well under what a person feels after typing (50 ms).

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "analysis/RankingRobustness.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "sheet/Regions.h"

namespace {

using namespace vlq;
using namespace vlq::region;

struct Fixture : bench::LaidOutBench {
  Fixture() : LaidOutBench(Language::English) {
    bench::FillInputs(bench.sheet);
    for (int j = 1; j <= kTechnicalCount; ++j) bench.setItemName(j + 1, "Technical " + std::to_string(j));
    Recalculate(bench);
  }
};

void BM_AnalyseFilledMatrix(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(analyseDocument(f.bench));
  state.SetLabel("2000 trials");
}
BENCHMARK(BM_AnalyseFilledMatrix)->Unit(benchmark::kMillisecond);

// One edit's pass with the window open: recalculation, analysis and its texts.
void BM_RecalculateWithWindowOpen(benchmark::State& state) {
  Fixture f;
  showRankingRobustness(f.bench);
  bool high = false;
  for (auto _ : state) {
    high = !high;
    f.bench.sheet.setText(kFirstCustomerRow, kImportanceColumn, high ? "9.5" : "3");
    benchmark::DoNotOptimize(Recalculate(f.bench));
  }
}
BENCHMARK(BM_RecalculateWithWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
