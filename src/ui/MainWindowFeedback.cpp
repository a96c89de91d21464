// Help > Feedback from the main window: one Feedback window at a time.

#include "ui/FeedbackWindow.h"
#include "ui/MainWindow.h"

namespace vlq::ui {

void MainWindow::openFeedback() {
  if (!feedback_) {
    // The settings are read at each Send, so an edited file counts without a restart.
    const MailSettingsSource settings = [this] {
      return mailSettings_ ? mailSettings_() : MailSettingsReading{"config.ini", {}, {}, false};
    };
    feedback_ = new FeedbackWindow(
        this, shell_, [this] { return bench_->language(); }, settings);
    connect(feedback_, &QObject::destroyed, this, [this] { feedback_ = nullptr; });
  }
  feedback_->showTexts(bench_->language());
  feedback_->show();
  feedback_->raise();
  feedback_->activateWindow();
}

}  // namespace vlq::ui
