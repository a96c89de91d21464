// One committed edit on a filled matrix, as the user sees it: the edit cycle,
// the recalculation and the repaint of everything it changed on screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <memory>

#include "BenchSupport.h"
#include "app/Recalculation.h"
#include "app/SettingsFile.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

namespace {

using namespace vlq;
using namespace vlq::region;

ui::MainWindow* g_window = nullptr;

void BM_CommittedEditRepainted(benchmark::State& state) {
  ui::SheetView& view = g_window->sheetView();
  QAbstractItemModel* model = view.model();
  const QModelIndex cell = model->index(7, 21);
  bool strong = false;
  for (auto _ : state) {
    strong = !strong;
    emit view.editingStarted(7, 21);
    model->setData(cell, strong ? "9" : "3");
    // Paint what the edit changed, as the next turn of the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_CommittedEditRepainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SettingsFile settings(QDir::tempPath().toStdString() + "/velquor-edit-bench.ini");
  auto window = std::make_unique<ui::MainWindow>(settings, Clock::system().tick());
  bench::FillInputs(window->workbench().sheet);
  Recalculate(window->workbench());
  window->show();
  QApplication::processEvents();
  g_window = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
