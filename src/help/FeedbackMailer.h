#pragma once
// What the Feedback window's Send does: check that mail is set up, build the
// message from the form, send it on a worker and show how it goes, then the
// success or failure box. The window stays usable all the while.

#include <functional>
#include <memory>
#include <string>

#include "app/Shell.h"
#include "app/Texts.h"
#include "help/MailSender.h"
#include "help/MailSettings.h"

namespace vlq {

// The form's controls that Send changes; the Qt window implements it.
class FeedbackView {
 public:
  virtual ~FeedbackView() = default;
  // Shows the progress bar (hidden until the first Send) at `percent`.
  virtual void setProgress(int percent) = 0;
  virtual void setStatusText(const std::string& text) = 0;
  virtual void setSendEnabled(bool enabled) = 0;
};

struct FeedbackFields {
  std::string subject;
  std::string description;
  std::string address;
};

class FeedbackMailer {
 public:
  // Runs a task on the interface thread; called from the worker.
  using Post = std::function<void(std::function<void()>)>;

  FeedbackMailer(FeedbackView& view, Shell& shell, std::function<Language()> language, MailSettingsSource settings,
                 Post post);
  // Stops a send under way.
  ~FeedbackMailer();
  FeedbackMailer(const FeedbackMailer&) = delete;
  FeedbackMailer& operator=(const FeedbackMailer&) = delete;

  // The Send button. Returns at once; the outcome comes later through the
  // view and the shell.
  void sendFeedback(const FeedbackFields& fields);
  bool isSending() const { return sender_ != nullptr; }
  // Stops a send under way without a box (the window is going away).
  void cancel();

  // The box text for settings that cannot be used yet.
  static std::string notSetUpText(const MailSettingsReading& reading, Language language);

 private:
  std::string tr(TextId id) const { return std::string(translate(id, language_())); }
  std::string sendingText(int percent) const;
  // Why a send failed, in plain words of the language where there are some.
  std::string failureText(const SendResult& result) const;
  void onSending(int serial);
  void onProgress(int serial, int percent);
  void onFinished(int serial, const SendResult& result);

  FeedbackView& view_;
  Shell& shell_;
  std::function<Language()> language_;
  MailSettingsSource settings_;
  Post post_;
  std::unique_ptr<MailSender> sender_;
  // Tells reports of the send under way from those of one already given up.
  int serial_ = 0;
  // Reports posted to the interface thread check that this object still lives.
  std::shared_ptr<FeedbackMailer*> alive_;
};

}  // namespace vlq
