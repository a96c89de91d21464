// Process start to the first painted main window: the editor, in English and
// in Chinese, against a bare Qt window with a table of the same size. Each
// run is a child process; the time is from just before it is spawned to the
// end of its first frame, as the probe reports it. Counters: the probe's
// resident memory at that moment, and the whole run, exit included.
// BM_StartupRatios runs the three in turn, so that a machine that slows down
// meanwhile does not tilt the ratios, and gives the median of the rounds'
// ratios.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ProbePath(const char* name) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
  folder.erase(folder.rfind('/') + 1);
  return folder + name;
}

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The pause before each run: the X server and the window manager are still
// busy with the end of the run before, and the next run would pay for it.
constexpr useconds_t kSettleMicroseconds = 150000;

struct Run {
  double firstFrameSeconds = 0;
  double wholeRunSeconds = 0;
  double residentKilobytes = 0;
};

// The settings file the editor's probe starts with (see EditorStartupProbe.cpp).
void StoreLanguage(const char* language) {
  const char* folder = std::getenv("TMPDIR");
  std::ofstream(std::string(folder && *folder ? folder : "/tmp") + "/velquor-startup-probe.ini", std::ios::binary)
      << "[Settings]\r\nLan=" << language << "\r\nTheme=3\r\n";
}

// One start of the probe `name`, in `language` when it is the editor's.
std::optional<Run> RunOnce(const char* name, const char* language) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (language) StoreLanguage(language);
  const std::string path = ProbePath(name);
  char* args[] = {const_cast<char*>(path.c_str()), nullptr};
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const long long started = Now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  long long firstFrame = 0;
  long rss = 0;
  FILE* report = fdopen(out[0], "r");
  if (spawned != 0 || std::fscanf(report, "first-frame %lld rss-kB %ld", &firstFrame, &rss) != 2) firstFrame = 0;
  std::fclose(report);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      firstFrame == 0)
    return std::nullopt;
  return Run{(firstFrame - started) / 1e9, (Now() - started) / 1e9, static_cast<double>(rss)};
}

void RunProbe(benchmark::State& state, const char* name, const char* language) {
  Run sum;
  for (auto _ : state) {
    usleep(kSettleMicroseconds);
    const std::optional<Run> run = RunOnce(name, language);
    if (!run) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(run->firstFrameSeconds);
    sum.wholeRunSeconds += run->wholeRunSeconds;
    sum.residentKilobytes += run->residentKilobytes;
  }
  state.counters["rss_kB"] = benchmark::Counter(sum.residentKilobytes, benchmark::Counter::kAvgIterations);
  state.counters["whole_run_ms"] = benchmark::Counter(sum.wholeRunSeconds * 1000, benchmark::Counter::kAvgIterations);
}

void BM_EditorFirstPaintEnglish(benchmark::State& state) { RunProbe(state, "velquor_startup_probe", "EN"); }
void BM_EditorFirstPaintChinese(benchmark::State& state) { RunProbe(state, "velquor_startup_probe", "CN"); }
void BM_BareTableWindowFirstPaint(benchmark::State& state) { RunProbe(state, "bare_window_probe", nullptr); }

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Editor over bare window, first frame and resident memory, in each language.
void BM_StartupRatios(benchmark::State& state) {
  struct Probe {
    const char* name;
    const char* language;
    std::vector<double> seconds, kilobytes;
  };
  Probe probes[] = {{"bare_window_probe", nullptr, {}, {}},
                    {"velquor_startup_probe", "EN", {}, {}},
                    {"velquor_startup_probe", "CN", {}, {}}};
  int first = 0;
  for (auto _ : state) {
    // Each takes its turn first.
    for (int k = 0; k < 3; ++k) {
      Probe& probe = probes[(first + k) % 3];
      usleep(kSettleMicroseconds);
      const std::optional<Run> run = RunOnce(probe.name, probe.language);
      if (!run) {
        state.SkipWithError("a probe failed");
        return;
      }
      probe.seconds.push_back(run->firstFrameSeconds);
      probe.kilobytes.push_back(run->residentKilobytes);
    }
    first = (first + 1) % 3;
  }
  // The median of each round's ratio: a round's runs follow one another
  // closely, so a spell in which the machine is slow or busy tilts a round's
  // ratio less than it tilts the medians of the whole series.
  const auto ratio = [](const std::vector<double>& editor, const std::vector<double>& bare) {
    std::vector<double> rounds;
    for (std::size_t n = 0; n < editor.size() && n < bare.size(); ++n) rounds.push_back(editor[n] / bare[n]);
    return Median(rounds);
  };
  state.counters["en_time"] = ratio(probes[1].seconds, probes[0].seconds);
  state.counters["cn_time"] = ratio(probes[2].seconds, probes[0].seconds);
  state.counters["en_rss"] = ratio(probes[1].kilobytes, probes[0].kilobytes);
  state.counters["cn_rss"] = ratio(probes[2].kilobytes, probes[0].kilobytes);
}

BENCHMARK(BM_EditorFirstPaintEnglish)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_EditorFirstPaintChinese)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_BareTableWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);
BENCHMARK(BM_StartupRatios)->Unit(benchmark::kMillisecond)->Iterations(41);

}  // namespace
