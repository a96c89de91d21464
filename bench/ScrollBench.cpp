// A scroll by one page of the main window's area (the vertical scroll bar's
// page step, as a click on its groove gives), the repaint of what came into
// view included; and a zoom step, the relayout and repaint of the whole
// window. The window is restored on a 1920x1080 screen, 1536 pixels wide,
// over a filled matrix; offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "WindowBench.h"
#include "ui/MainWindow.h"

namespace {

using namespace vlq;

ui::MainWindow* g_window = nullptr;

// Left restored last time, in English.
class RestoredSettings : public Settings {
 public:
  std::string read(const std::string& key) const override {
    if (key == "WindowMaximized") return "0";
    if (key == "Lan") return "EN";
    return {};
  }
  void write(const std::string&, const std::string&) override {}
};

void scrollOnePage(benchmark::State& state, QScrollBar& bar) {
  if (bar.maximum() <= 0) {
    state.SkipWithError("the window holds the whole area: nothing to scroll");
    return;
  }
  bool down = true;
  for (auto _ : state) {
    // Down to the end, then back up: every step one page or what is left of it.
    if (down && bar.value() == bar.maximum()) down = false;
    if (!down && bar.value() == bar.minimum()) down = true;
    bar.triggerAction(down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
    // Paint what came into view, as the next turn of the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  state.counters["page_px"] = bar.pageStep();
  state.counters["scroll_px"] = bar.maximum();
}

// Window heights: 864, the restored window's (80 % of the screen), where a
// page takes the area to its end; 420, where nearly every step brings a
// whole new page into view.
void BM_ScrollOnePage(benchmark::State& state) {
  g_window->resize(g_window->width(), static_cast<int>(state.range(0)));
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  scrollOnePage(state, *g_window->scrollArea().verticalScrollBar());
}
BENCHMARK(BM_ScrollOnePage)->ArgName("window_height")->Arg(864)->Arg(420)->Unit(benchmark::kMillisecond)->UseRealTime();

// Zoom in one step and out again, in turn: every iteration lays the whole
// drawing out anew and paints what is on view.
void BM_ZoomStep(benchmark::State& state) {
  g_window->resize(g_window->width(), 864);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  bool in = true;
  for (auto _ : state) {
    g_window->run(in ? ui::Command::ZoomIn : ui::Command::ZoomOut);
    in = !in;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  g_window->setZoom(100);
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString screen = folder.filePath("screen.json");
  std::ofstream(screen.toStdString())
      << R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
      << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })" << '\n';
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  RestoredSettings settings;
  return bench::runOnFilledWindow(argc, argv, settings, g_window);
}
