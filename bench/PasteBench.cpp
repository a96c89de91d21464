// Edit > Paste of a whole relationship matrix (15 customer rows by the 20
// technical columns) into a filled window, as the user sees it: the paste,
// its undo record, the recalculation and the repaint of what changed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <chrono>
#include <cstdlib>

#include "WindowBench.h"
#include "app/SettingsFile.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

namespace {

using namespace vlq;
using namespace vlq::region;

ui::MainWindow* g_window = nullptr;

// 15 tab-separated rows of 20 relationships; `shift` turns the pattern, so
// that two texts differ in every cell.
QString relationshipRows(int shift) {
  static const char* const kValues[] = {"1", "3", "9"};
  QString text;
  for (int i = 0; i < kCustomerCount; ++i) {
    for (int j = 0; j < kTechnicalCount; ++j) {
      if (j > 0) text += '\t';
      text += kValues[(i + j + shift) % 3];
    }
    text += '\n';
  }
  return text;
}

// Times each paste from the command to the paint of the sheet (`paste_ms` and
// `paint_ms` split it); between pastes, untimed, the clipboard takes the other
// text and the event loop runs until it is idle.
void BM_PasteRelationshipMatrix(benchmark::State& state) {
  ui::SheetView& view = g_window->sheetView();
  const QString texts[2] = {relationshipRows(1), relationshipRows(2)};
  int turn = 0;
  double paste = 0, paint = 0;
  view.moveCurrentCell(kFirstCustomerRow, techColumn(1));
  for (auto _ : state) {
    state.PauseTiming();
    turn = 1 - turn;
    QGuiApplication::clipboard()->setText(texts[turn]);
    for (int idle = 0; idle < 4; ++idle) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    state.ResumeTiming();
    const auto pasting = std::chrono::steady_clock::now();
    g_window->run(ui::Command::Paste);
    const auto painting = std::chrono::steady_clock::now();
    // Paint what the paste changed, as the next turn of the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    paste += std::chrono::duration<double, std::milli>(painting - pasting).count();
    paint += bench::millisecondsSince(painting);
  }
  const std::string& last = g_window->workbench().sheet.text(kLastCustomerRow, techColumn(kTechnicalCount));
  if (last != texts[turn].split('\n')[kCustomerCount - 1].split('\t')[kTechnicalCount - 1].toStdString()) {
    state.SkipWithError("the paste did not reach the matrix's last cell");
  }
  const auto average = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["paste_ms"] = average(paste);
  state.counters["paint_ms"] = average(paint);
}
BENCHMARK(BM_PasteRelationshipMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SettingsFile settings(QDir::tempPath().toStdString() + "/velquor-paste-bench.ini");
  return bench::runOnFilledWindow(argc, argv, settings, g_window);
}
