#pragma once
// Shared by the two start-up probes: once the given widget has been painted
// for the first time and the rest of that frame is done, the probe prints
// when (CLOCK_MONOTONIC, which its parent shares) and its resident memory,
// and leaves.

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

namespace probe {

inline long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* watched) : watched_(watched) { watched_->installEventFilter(this); }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The rest of this frame (the other widgets, the flush to the screen) is
      // done before the timer fires.
      QTimer::singleShot(0, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld rss-kB %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    ResidentKilobytes());
        std::fflush(stdout);
        // exit(), not quit(): quit() would first ask the window to close, and
        // the editor answers that with its quit confirmation.
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  QWidget* watched_;
  bool seen_ = false;
};

}  // namespace probe
