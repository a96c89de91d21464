// Delete 1 column on technical requirement 1 of a filled matrix with every
// roof mark set, recalculation and undo record included. Each iteration
// starts again from the filled document (untimed).

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Workbench.h"
#include "editing/EditCycle.h"
#include "editing/RowColumnCommands.h"
#include "sheet/Regions.h"

namespace {

using namespace vlq;
using namespace vlq::region;

void BM_DeleteColumnOfRequirement1(benchmark::State& state) {
  bench::LaidOutBench f(Language::English);
  bench::FillInputs(f.bench.sheet);
  for (int j = 1; j <= kTechnicalCount; ++j) f.bench.setItemName(j + 1, "Requirement " + std::to_string(j));
  for (int m = 1; m <= kMarkCount; ++m)
    f.bench.roof.SetState(m, m % 2 ? CorrelationState::Positive : CorrelationState::Negative);
  f.bench.currentCell = {9, techColumn(1)};
  for (auto _ : state) {
    deleteColumn(f.bench);
    state.PauseTiming();
    undoCommand(f.bench);  // back to the filled document
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteColumnOfRequirement1)->Unit(benchmark::kMicrosecond);

}  // namespace
