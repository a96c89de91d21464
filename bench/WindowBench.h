#pragma once
// What the window benchmarks share: a shown main window over a filled matrix,
// the benchmarks run against it, and the milliseconds since a moment.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "app/Recalculation.h"
#include "ui/MainWindow.h"

namespace bench {

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Makes the window on `settings`, fills every input, recalculates, shows it,
// lets it settle, points `window` at it and runs the benchmarks. The
// QApplication must exist already.
inline int runOnFilledWindow(int argc, char** argv, vlq::Settings& settings, vlq::ui::MainWindow*& window) {
  auto made = std::make_unique<vlq::ui::MainWindow>(settings, vlq::Clock::system().tick());
  FillInputs(made->workbench().sheet);
  vlq::Recalculate(made->workbench());
  made->show();
  for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
  window = made.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window = nullptr;
  return 0;
}

}  // namespace bench
