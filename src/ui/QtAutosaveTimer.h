#pragma once
// The autosave timer on Qt's event loop.

#include <QTimer>
#include <functional>

#include "document/Autosave.h"

namespace vlq::ui {

class QtAutosaveTimer : public AutosaveTimer {
 public:
  explicit QtAutosaveTimer(std::function<void()> tick) { QObject::connect(&timer_, &QTimer::timeout, std::move(tick)); }

  void setPeriod(int milliseconds) override {
    if (milliseconds > 0) {
      timer_.start(milliseconds);  // restarts the count when already running
    } else {
      timer_.stop();
    }
  }
  int period() const override { return timer_.isActive() ? timer_.interval() : 0; }
  // For tests that wait for ticks.
  const QTimer& qtTimer() const { return timer_; }

 private:
  QTimer timer_;
};

}  // namespace vlq::ui
