/*
 * Runs the Feedback window's send. sendFeedback reads the mail settings and shows a stop box when
 * they cannot be used; otherwise it composes the mail and starts a MailSender, whose worker
 * reports back through three events. Each report is posted to the interface thread, checked there
 * against alive_ (the mailer still exists) and serial_ (the send is still the current one), and
 * only then touches the view. cancel and the destructor bump serial_ and drop the sender, so late
 * reports of a given-up send are ignored; isSending simply tests whether sender_ is set.
 */
#include "help/FeedbackMailer.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/Workbench.h"
#include "help/MailMessage.h"

namespace vlq {

namespace {

// Only the first occurrence is replaced; a missing marker leaves the text unchanged.
void replaceMarker(std::string& text, std::string_view marker, std::string_view value) {
  if (const std::size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

// alive_ owns a pointer back to this object; posted tasks hold only weak copies, which stop
// locking once the mailer is destroyed.
FeedbackMailer::FeedbackMailer(FeedbackView& view, Shell& shell, std::function<Language()> language,
                               MailSettingsSource settings, Post post)
    : view_(view),
      shell_(shell),
      language_(std::move(language)),
      settings_(std::move(settings)),
      post_(std::move(post)),
      alive_(std::make_shared<FeedbackMailer*>(this)) {}

FeedbackMailer::~FeedbackMailer() {
  // The view may be going away too: only the worker is stopped.
  ++serial_;
  // Resetting sender_ runs MailSender's destructor, which cancels the transfer and joins the
  // worker before returning.
  sender_.reset();
}

std::string FeedbackMailer::notSetUpText(const MailSettingsReading& reading, Language language) {
  std::string keys;
  // Keys are joined with ", ": {"Server", "Password"} gives "Server, Password".
  for (const std::string& key : reading.keysToFill) keys += (keys.empty() ? "" : ", ") + key;
  std::string text(translate(TextId::FeedbackNotSetUp, language));
  replaceMarker(text, "%1", reading.file);
  replaceMarker(text, "%2", keys);
  if (reading.cleartextRefused) text += "\n" + std::string(translate(TextId::FeedbackCleartext, language));
  return text;
}

std::string FeedbackMailer::failureText(const SendResult& result) const {
  static constexpr std::pair<SendResult::Failure, TextId> kPlainWords[] = {
      {SendResult::ConnectionRefused, TextId::MailConnectionRefused},
      {SendResult::TimedOut, TextId::MailTimedOut},
      {SendResult::ConnectionClosed, TextId::MailConnectionClosed},
      {SendResult::LoginRefused, TextId::MailLoginRefused},
      {SendResult::CertificateNotTrusted, TextId::MailCertificateNotTrusted},
      {SendResult::StartTlsNotOffered, TextId::MailStartTlsNotOffered},
      {SendResult::RecipientRefused, TextId::MailRecipientRefused},
  };
  // The plain words first; the server's reply or libcurl's own text after
  // them, for whoever looks after the mail server.
  for (const auto& [failure, text] : kPlainWords) {
    // A known failure whose reason is "x" gives the translated words, a blank, then "x"; an
    // unknown failure gives the reason alone, which may be empty.
    if (failure == result.failure) return tr(text) + (result.reason.empty() ? "" : " " + result.reason);
  }
  return result.reason;
}

std::string FeedbackMailer::sendingText(int percent) const {
  return tr(TextId::FeedbackSending) + std::to_string(percent) + tr(TextId::FeedbackPercent);
}

void FeedbackMailer::sendFeedback(const FeedbackFields& fields) {
  // A second press during a send is ignored.
  if (isSending()) return;
  const MailSettingsReading reading = settings_ ? settings_() : MailSettingsReading{"config.ini", {}, {}, false};
  if (!reading.settings) {
    MailSettingsReading shown = reading;
    // A reading that lists no keys still gets a box naming the four basic keys, so the user is
    // told what to set.
    if (shown.keysToFill.empty()) shown.keysToFill = {"Server", "Account", "Password", "Mailbox"};
    shell_.showMessage(tr(TextId::TitleMessage), notSetUpText(shown, language_()), MessageIcon::Stop,
                       MessageButtons::Ok);
    return;
  }
  const MailSettings& settings = *reading.settings;

  view_.setProgress(0);
  view_.setStatusText(tr(TextId::FeedbackConnecting));
  // Send stays disabled until onFinished or cancel, matching isSending.
  view_.setSendEnabled(false);

  MailMessage message;
  message.from = settings.account;
  message.to = settings.mailbox;
  message.subject = feedbackSubject(fields.subject, kProgramVersion);
  // The label is the same in both languages: it tells the reader of the mail, not the user.
  message.body = feedbackBody(fields.description, trChinese(TextId::FeedbackMailboxLabel), fields.address);
  // The Date header is the current time, and the Message-ID takes its domain from the sender's
  // account.
  std::string data = composeMail(message, std::time(nullptr), makeMessageId(settings.account));

  // serial_ is bumped before the sender starts, so reports still queued from an earlier send fail
  // the check.
  const int serial = ++serial_;
  const std::weak_ptr<FeedbackMailer*> alive = alive_;
  // Each report hops to the interface thread and is dropped there when the
  // form has gone or has started another send.
  const auto deliver = [post = post_, alive](std::function<void(FeedbackMailer&)> task) {
    post([alive, task = std::move(task)] {
      // The lock fails once the mailer is destroyed; each handler then drops reports whose serial
      // is stale.
      if (const auto self = alive.lock()) task(**self);
    });
  };
  MailSender::Events events;
  events.sending = [deliver, serial] { deliver([serial](FeedbackMailer& m) { m.onSending(serial); }); };
  events.progress = [deliver, serial](int percent) {
    deliver([serial, percent](FeedbackMailer& m) { m.onProgress(serial, percent); });
  };
  events.finished = [deliver, serial](const SendResult& result) {
    deliver([serial, result](FeedbackMailer& m) { m.onFinished(serial, result); });
  };
  // The MailSender constructor starts its worker at once, so events may fire before this returns;
  // all they do is post.
  sender_ = std::make_unique<MailSender>(settings, std::move(data), std::move(events));
}

void FeedbackMailer::cancel() {
  if (!sender_) return;
  // Bumping serial_ first makes the Cancelled report of the stopped worker, and any report already
  // queued, be ignored.
  ++serial_;
  sender_.reset();
  view_.setStatusText("");
  view_.setSendEnabled(true);
}

void FeedbackMailer::onSending(int serial) {
  if (serial != serial_) return;
  view_.setProgress(0);
  view_.setStatusText(sendingText(0));
}

void FeedbackMailer::onProgress(int serial, int percent) {
  if (serial != serial_) return;
  // 100 waits for the server to take the message.
  const int shown = std::clamp(percent, 0, 99);
  view_.setProgress(shown);
  view_.setStatusText(sendingText(shown));
}

void FeedbackMailer::onFinished(int serial, const SendResult& result) {
  if (serial != serial_) return;
  // This runs from a posted task after the worker has called finished, so the join in the sender's
  // destructor waits only for run to return.
  sender_.reset();
  view_.setSendEnabled(true);
  switch (result.outcome) {
    case SendResult::Sent:
      view_.setProgress(100);
      view_.setStatusText(sendingText(100));
      shell_.showMessage(tr(TextId::TitleMessage), tr(TextId::FeedbackSucceeded), MessageIcon::Information,
                         MessageButtons::Ok);
      return;
    case SendResult::Cancelled:
      view_.setStatusText("");
      return;
    case SendResult::Failed:
    case SendResult::CleartextRefused: {
      const std::string reason =
          result.outcome == SendResult::CleartextRefused ? tr(TextId::FeedbackCleartext) : failureText(result);
      shell_.showMessage(tr(TextId::TitleMessage), tr(TextId::FeedbackFailed) + (reason.empty() ? "" : "\n" + reason),
                         MessageIcon::Stop, MessageButtons::Ok);
      view_.setStatusText("");
      return;
    }
  }
}

}  // namespace vlq
