#pragma once
// One mail sent with libcurl's SMTP client (loaded at the first mail) on a worker thread of its own, so
// that the window that asked for it keeps answering. The worker reports
// through callbacks that run on it; whoever listens moves them to its own
// thread.

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "help/MailSettings.h"

namespace vlq {

struct CurlLibrary;

struct SendResult {
  enum Outcome {
    Sent,
    Failed,  // `failure` names it; `reason` says it: the server's reply or libcurl's message
    Cancelled,
    CleartextRefused,  // the password would have crossed the network unencrypted; nothing was sent
  };
  // The failures a user can be told of in plain words; Other has only `reason`.
  enum Failure {
    Other,
    ConnectionRefused,      // nothing listens at the server's address and port
    TimedOut,               // no connection, or no answer, within the time allowed
    ConnectionClosed,       // the server ended the connection without a reply that says why
    LoginRefused,           // the account or password
    CertificateNotTrusted,  // the server's certificate is not signed by a trusted authority
    StartTlsNotOffered,     // encryption was required and the server does not offer it
    RecipientRefused,       // the mailbox the feedback goes to
  };
  Outcome outcome = Failed;
  Failure failure = Other;
  std::string reason;
};

// The failure that libcurl's result `curlCode` stands for. `refusedCommand`
// is the SMTP command the server refused ("RCPT", "AUTH", ...), empty when
// the server refused none.
SendResult::Failure mailFailureOf(int curlCode, std::string_view refusedCommand);

class MailSender {
 public:
  struct Events {
    std::function<void()> sending;                    // logged in; the message goes out now
    std::function<void(int percent)> progress;        // share of the message handed to the connection
    std::function<void(const SendResult&)> finished;  // always last, exactly once
  };

  // Starts sending `data` (a whole message with CR LF line ends) from the
  // account to the mailbox of `settings`.
  MailSender(MailSettings settings, std::string data, Events events);
  // Cancels a send still under way and waits for the worker, which stops at once.
  ~MailSender();
  MailSender(const MailSender&) = delete;
  MailSender& operator=(const MailSender&) = delete;

  // Ends the send as soon as the worker notices; `finished` reports Cancelled.
  // Safe from any thread.
  void cancel();

 private:
  void run();
  SendResult transfer();

  MailSettings settings_;
  std::string data_;
  Events events_;
  std::atomic<bool> cancelled_{false};
  const CurlLibrary* curl_ = nullptr;  // nullptr when libcurl could not be loaded; `loadError_` says why
  std::string loadError_;
  void* multi_ = nullptr;  // the libcurl multi handle the worker waits on; lives as long as this object
  std::thread worker_;
};

}  // namespace vlq
