// Process start to the first painted main window: the editor, in English and
// in Chinese, against a bare Qt window with a table of the same size. All run
// as child processes.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

extern char** environ;

namespace {

std::string ProbePath(const char* name) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
  folder.erase(folder.rfind('/') + 1);
  return folder + name;
}

void RunProbe(benchmark::State& state, const char* name) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string path = ProbePath(name);
  char* args[] = {const_cast<char*>(path.c_str()), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args, environ) != 0) {
      state.SkipWithError("cannot start the probe");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the probe failed");
      return;
    }
  }
}

// The settings file the editor's probe starts with (see EditorStartupProbe.cpp).
void StoreLanguage(const char* language) {
  const char* folder = std::getenv("TMPDIR");
  std::ofstream(std::string(folder && *folder ? folder : "/tmp") + "/velquor-startup-probe.ini", std::ios::binary)
      << "[Settings]\r\nLan=" << language << "\r\nTheme=3\r\n";
}

void BM_EditorFirstPaintEnglish(benchmark::State& state) {
  StoreLanguage("EN");
  RunProbe(state, "velquor_startup_probe");
}
void BM_EditorFirstPaintChinese(benchmark::State& state) {
  StoreLanguage("CN");
  RunProbe(state, "velquor_startup_probe");
}
void BM_BareTableWindowFirstPaint(benchmark::State& state) { RunProbe(state, "bare_window_probe"); }

BENCHMARK(BM_EditorFirstPaintEnglish)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_EditorFirstPaintChinese)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_BareTableWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
