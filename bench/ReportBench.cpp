// The report of a filled matrix written as PDF, and the CSV export of the
// same matrix: every input set, names in both scripts, marks on the roof.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "BenchSupport.h"
#include "app/Language.h"
#include "app/Recalculation.h"
#include "document/IniFile.h"
#include "report/CsvExport.h"
#include "ui/ReportWriter.h"

namespace {

using namespace vlq;
using namespace vlq::region;

struct Filled : bench::LaidOutBench {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vlq-report-bench-" + std::to_string(::getpid()));

  explicit Filled(Language language) : LaidOutBench(language) {
    std::filesystem::create_directories(folder);
    switchLanguage(bench, language);
    bench::FillInputs(bench.sheet, [](int i) { return "客户需求 " + std::to_string(i) + ", easy \"to\" use"; });
    for (int j = 1; j <= kTechnicalCount; ++j) {
      bench.setItemName(j + 1, "Technical requirement " + std::to_string(j) + " 技术");
    }
    for (int m = 1; m <= kMarkCount; ++m) bench.roof.SetState(m, static_cast<CorrelationState>(m % 3));
    Recalculate(bench);
  }
  ~Filled() { std::filesystem::remove_all(folder); }
};

void BM_ReportPdf(benchmark::State& state) {
  Filled f(state.range(0) ? Language::Chinese : Language::English);
  const QString path = QString::fromStdString((f.folder / "report.pdf").string());
  ui::writeReportPdf(f.bench, path);  // the report's face is registered once per program
  for (auto _ : state) {
    if (!ui::writeReportPdf(f.bench, path)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_ReportPdf)->Arg(0)->Arg(1)->ArgName("chinese")->Unit(benchmark::kMillisecond)->UseRealTime();

// The tables alone, without the file write (whose fsync depends on the disk).
void BM_CsvTables(benchmark::State& state) {
  Filled f(Language::English);
  for (auto _ : state) benchmark::DoNotOptimize(csvDocument(f.bench));
}
BENCHMARK(BM_CsvTables)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportCsv(benchmark::State& state) {
  Filled f(Language::English);
  const std::string path = (f.folder / "table.csv").string();
  for (auto _ : state) {
    if (!writeFileAtomically(path, csvDocument(f.bench))) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
