// One committed edit on a filled matrix, as the user sees it: the edit cycle,
// the recalculation and the repaint of everything it changed on screen: with
// no other window open, with Analysis > Ranking robustness open, and with the
// window closed but its analysis run between the edits.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "WindowBench.h"
#include "analysis/RankingRobustness.h"
#include "app/SettingsFile.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/RobustnessWindow.h"
#include "ui/SheetView.h"

namespace {

using namespace vlq;
using namespace vlq::region;

ui::MainWindow* g_window = nullptr;

// Times each edit from the commit to the paint of the sheet (`edit_ms` and
// `paint_ms` split it). Then, untimed, `between` runs and the event loop
// runs until it is idle, as it is between two key presses: a refill, the
// layouts it starts on zero timers and the paints they ask for
// (`after_paint_ms`).
void editAndRepaint(benchmark::State& state, const std::function<void()>& between = {}) {
  ui::SheetView& view = g_window->sheetView();
  QAbstractItemModel* model = view.model();
  const QModelIndex cell = model->index(7, 21);
  bool strong = false;
  double edit = 0, paint = 0, afterPaint = 0;
  for (auto _ : state) {
    strong = !strong;
    emit view.editingStarted(7, 21);
    const auto committed = std::chrono::steady_clock::now();
    model->setData(cell, strong ? "9" : "3");
    const auto painting = std::chrono::steady_clock::now();
    // Paint what the edit changed, as the next turn of the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    state.PauseTiming();
    edit += std::chrono::duration<double, std::milli>(painting - committed).count();
    paint += bench::millisecondsSince(painting);
    const auto idle = std::chrono::steady_clock::now();
    if (between) between();
    for (int turn = 0; turn < 4; ++turn) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    afterPaint += bench::millisecondsSince(idle);
    state.ResumeTiming();
  }
  const auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["edit_ms"] = average(edit);
  state.counters["paint_ms"] = average(paint);
  state.counters["after_paint_ms"] = average(afterPaint);
}

void BM_CommittedEditRepainted(benchmark::State& state) { editAndRepaint(state); }
BENCHMARK(BM_CommittedEditRepainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same edit while the analysis window is open and follows the document.
void BM_CommittedEditRepaintedRobustnessOpen(benchmark::State& state) {
  g_window->run(ui::Command::RankingRobustness);
  QCoreApplication::processEvents();
  if (!g_window->robustnessWindow()) {
    state.SkipWithError("the Ranking robustness window did not open");
    return;
  }
  editAndRepaint(state);
  g_window->robustnessWindow()->close();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_CommittedEditRepaintedRobustnessOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window closed, the same analysis run between the edits: what the edit
// costs when the caches are as cold as the refill leaves them.
void BM_CommittedEditRepaintedAfterAnalysis(benchmark::State& state) {
  editAndRepaint(state, [] { benchmark::DoNotOptimize(analyseDocument(g_window->workbench())); });
}
BENCHMARK(BM_CommittedEditRepaintedAfterAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SettingsFile settings(QDir::tempPath().toStdString() + "/velquor-edit-bench.ini");
  return bench::runOnFilledWindow(argc, argv, settings, g_window);
}
