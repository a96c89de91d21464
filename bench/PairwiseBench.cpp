// Weights from pairwise comparisons of all 15 customer requirements, solved
// again after one judgement changes, as the dialog does on every edit.

#include <benchmark/benchmark.h>

#include "analysis/Pairwise.h"

namespace {

using namespace vlq;

std::vector<int> allRequirements() {
  std::vector<int> all;
  for (int i = 1; i <= kPairwiseRequirementCount; ++i) all.push_back(i);
  return all;
}

// Every pair filled with a spread of judgements that do not quite agree, so
// the iteration has real work to do.
PairwiseJudgements complete() {
  PairwiseJudgements judgements;
  for (int i = 1; i <= kPairwiseRequirementCount; ++i)
    for (int j = i + 1; j <= kPairwiseRequirementCount; ++j) judgements.set(i, j, Judgement{(i * 7 + j * 3) % 17 - 8});
  return judgements;
}

void BM_SolveCompleteAfterAnEdit(benchmark::State& state) {
  const std::vector<int> requirements = allRequirements();
  PairwiseJudgements judgements = complete();
  bool high = false;
  for (auto _ : state) {
    high = !high;
    judgements.set(3, 12, high ? Judgement::times(7) : Judgement::fraction(2));
    benchmark::DoNotOptimize(solvePairwise(requirements, judgements));
  }
}
BENCHMARK(BM_SolveCompleteAfterAnEdit);

// The slowest case for the iteration: a single chain of judgements, which
// Harker's completion turns into a matrix whose second eigenvalue is close to the first.
void BM_SolveChainAfterAnEdit(benchmark::State& state) {
  const std::vector<int> requirements = allRequirements();
  PairwiseJudgements judgements;
  for (int i = 1; i < kPairwiseRequirementCount; ++i) judgements.set(i, i + 1, Judgement::times(2));
  bool high = false;
  for (auto _ : state) {
    high = !high;
    judgements.set(7, 8, high ? Judgement::times(3) : Judgement::fraction(2));
    benchmark::DoNotOptimize(solvePairwise(requirements, judgements));
  }
}
BENCHMARK(BM_SolveChainAfterAnEdit);

}  // namespace
