// Writing and opening a filled project file: every input set, every name in
// Chinese, pens and marks. Open is the read plus the recalculation it starts;
// an autosave tick is the write with its title and status texts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchSupport.h"
#include "app/Recalculation.h"
#include "app/Workbench.h"
#include "document/Autosave.h"
#include "document/ProjectFile.h"
#include "sheet/Regions.h"
#include "sheet/SheetLayout.h"

namespace {

using namespace vlq;
using namespace vlq::region;

struct Fixture : bench::LaidOutBench {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vlq-file-bench-" + std::to_string(::getpid()));
  std::string path = (folder / "filled.vlq").string();

  Fixture() : LaidOutBench(Language::Chinese) {
    std::filesystem::create_directories(folder);
    Fill();
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  void Fill() {
    Sheet& sheet = bench.sheet;
    bench::FillInputs(sheet, [](int i) { return "客户需求 " + std::to_string(i) + "：操作简便、外观美观"; });
    for (int j = 1; j <= kTechnicalCount; ++j) {
      bench.setItemName(j + 1, "技术需求 " + std::to_string(j) + " 𠀀");
    }
    const char* names[] = {"竞争对手甲", "竞争对手乙", "本公司"};
    for (int n = 0; n < 3; ++n) {
      bench.setItemName(22 + n, names[n]);
    }
    bench.roof.SetChecked(1, true);
    for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, static_cast<CorrelationState>(m % 3));
  }
};

void BM_WriteProjectFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    if (!WriteProjectFile(f.bench, f.path)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

void BM_OpenProjectFile(benchmark::State& state) {
  Fixture f;
  if (!WriteProjectFile(f.bench, f.path)) state.SkipWithError("write failed");
  for (auto _ : state) {
    if (ReadProjectFile(f.bench, f.path) != ProjectRead::Done) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(Recalculate(f.bench));
  }
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

// Comes every few minutes while the user works: it must not be felt.
void BM_AutosaveTick(benchmark::State& state) {
  Fixture f;
  f.bench.currentPath = f.path;
  if (!WriteProjectFile(f.bench, f.path)) state.SkipWithError("write failed");
  for (auto _ : state) {
    onAutosaveTick(f.bench);
    if (!f.bench.reportedAutosaveFailure.empty()) state.SkipWithError("autosave failed");
  }
}
BENCHMARK(BM_AutosaveTick)->Unit(benchmark::kMillisecond);

}  // namespace
