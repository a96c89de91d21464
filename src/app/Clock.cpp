/*
 * Builds the real time sources from the steady clock and local time, and formats a local time for
 * the status pane.
 */
#include "app/Clock.h"

#include <chrono>
#include <cstdio>

namespace vlq {

Clock Clock::system() {
  Clock clock;
  clock.tick = [] {
    using namespace std::chrono;
    // The millisecond count is cut to 32 bits, so tick wraps after about 49.7 days.
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  clock.localTime = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
  };
  return clock;
}

std::string clockText(const std::tm& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d  %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text;
}

}  // namespace vlq
