#pragma once
// Shared by the two start-up probes: quits once the given widget has been
// painted for the first time, printing the resident memory on request.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace probe {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* watched) : watched_(watched) { watched_->installEventFilter(this); }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Let the rest of this frame finish before leaving.
      // exit(), not quit(): quit() would first ask the window to close, and the
      // editor answers that with its quit confirmation.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
  }

 private:
  QWidget* watched_;
  bool seen_ = false;
};

inline void PrintResidentMemory(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--rss") != 0) return;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) std::printf("%s\n", line.c_str());
}

}  // namespace probe
