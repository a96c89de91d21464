#pragma once
// A named pipe, and a watchdog for code that must not wait on it: should the
// code still be waiting after a generous limit, the watchdog opens the pipe
// from the other side, which lets the code go on, and says so, so that a test
// fails instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace vlq::test {

inline std::string MakeNamedPipe(const std::string& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
  return path;
}

class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::string pipe, std::chrono::seconds limit = std::chrono::seconds(10))
      : pipe_(std::move(pipe)), thread_([this, limit] { watch(limit); }) {}
  ~PipeWatchdog() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  // Whether the code had to be let go.
  bool waited() const { return waited_; }

 private:
  void watch(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, limit, [this] { return stopped_; })) return;
    waited_ = true;
    while (!stopped_) {
      lock.unlock();
      // A reader waiting in open() gets a writer and then the end of the
      // data; a writer waiting gets a reader, which throws its data away.
      const int reader = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
      const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      if (reader >= 0) {
        char buffer[4096];
        while (::read(reader, buffer, sizeof buffer) > 0) {
        }
        ::close(reader);
      }
      lock.lock();
      wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopped_; });
    }
  }

  std::string pipe_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  std::atomic<bool> waited_{false};
  std::thread thread_;  // last: it starts once the rest is set up
};

}  // namespace vlq::test
