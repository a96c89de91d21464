// One committed edit on a filled matrix, as the user sees it: the edit cycle,
// the recalculation and the repaint of the sheet.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <memory>

#include "app/SettingsFile.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

namespace {

using namespace vlq;
using namespace vlq::region;

ui::MainWindow* g_window = nullptr;

void Fill(Sheet& sheet) {
  const char* relation[] = {"1", "3", "9", ""};
  for (int i = 1; i <= kCustomerCount; ++i) {
    const int r = CustomerRow(i);
    sheet.setText(r, kTextColumn, "Requirement " + std::to_string(i));
    sheet.setText(r, kImportanceColumn, std::to_string(1 + i % 10));
    for (int k = 1; k <= 4; ++k) sheet.setText(r, RatingColumn(k), std::to_string(1 + (i + k) % 5));
    sheet.setText(r, kSalesPointColumn, i % 3 == 0 ? "1.5" : i % 3 == 1 ? "1.2" : "1");
    for (int j = 1; j <= kTechnicalCount; ++j) sheet.setText(r, TechColumn(j), relation[(i * j) % 4]);
  }
  for (int j = 1; j <= kTechnicalCount; ++j) {
    sheet.setText(kDirectionRow, TechColumn(j), j % 2 ? "+" : "-");
    for (int r = kFirstTechRatingRow; r <= kDesignTargetRow; ++r)
      sheet.setText(r, TechColumn(j), std::to_string(1 + (r + j) % 5));
  }
}

void BM_CommittedEditRepainted(benchmark::State& state) {
  ui::SheetView& view = g_window->sheetView();
  QAbstractItemModel* model = view.model();
  const QModelIndex cell = model->index(7, 21);
  bool strong = false;
  for (auto _ : state) {
    strong = !strong;
    emit view.editingStarted(7, 21);
    model->setData(cell, strong ? "9" : "3");
    view.viewport()->repaint();
  }
}
BENCHMARK(BM_CommittedEditRepainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SettingsFile settings(QDir::tempPath().toStdString() + "/velquor-edit-bench.ini");
  auto window = std::make_unique<ui::MainWindow>(settings, Clock::System().tick());
  Fill(window->workbench().sheet);
  window->workbench().Recalculate();
  window->show();
  QApplication::processEvents();
  g_window = window.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
