#pragma once
// The Feedback window (Help > Feedback): subject, description and the user's
// e-mail address, mailed to the feedback mailbox by Send. Sending runs off
// the interface thread; closing the window stops it.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "app/Shell.h"
#include "help/FeedbackMailer.h"

namespace vlq::ui {

class FeedbackWindow : public QWidget, public FeedbackView {
  Q_OBJECT

 public:
  // Message boxes go through `shell` (the main window, which owns them);
  // `language` is asked each time a text is shown.
  FeedbackWindow(QWidget* owner, Shell& shell, std::function<Language()> language, MailSettingsSource settings);
  ~FeedbackWindow() override;

  // Title, captions and button in `language`.
  void showTexts(Language language);

  QLabel& subjectCaption() { return *subjectCaption_; }
  QLabel& descriptionCaption() { return *descriptionCaption_; }
  QLabel& emailCaption() { return *emailCaption_; }
  QLineEdit& subjectBox() { return *subjectBox_; }
  QPlainTextEdit& descriptionBox() { return *descriptionBox_; }
  QLineEdit& emailBox() { return *emailBox_; }
  QProgressBar& progressBar() { return *progress_; }
  QLabel& statusText() { return *status_; }
  QPushButton& sendButton() { return *send_; }
  bool isSending() const { return mailer_->isSending(); }

  // FeedbackView
  void setProgress(int percent) override;
  void setStatusText(const std::string& text) override;
  void setSendEnabled(bool enabled) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* subjectCaption_;
  QLineEdit* subjectBox_;
  QLabel* descriptionCaption_;
  QPlainTextEdit* descriptionBox_;
  QLabel* emailCaption_;
  QLineEdit* emailBox_;
  QProgressBar* progress_;
  QLabel* status_;
  QPushButton* send_;
  std::unique_ptr<FeedbackMailer> mailer_;
};

}  // namespace vlq::ui
