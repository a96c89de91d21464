#pragma once
// One mail sent with libcurl's SMTP client (loaded at the first mail) on a worker thread of its own, so
// that the window that asked for it keeps answering. The worker reports
// through callbacks that run on it; whoever listens moves them to its own
// thread.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "help/MailSettings.h"

namespace vlq {

struct CurlLibrary;

struct SendResult {
  enum Outcome {
    Sent,
    Failed,            // `reason` says why: the server's reply or libcurl's message
    Cancelled,
    CleartextRefused,  // the password would have crossed the network unencrypted; nothing was sent
  };
  Outcome outcome = Failed;
  std::string reason;
};

class MailSender {
 public:
  struct Events {
    std::function<void()> sending;              // logged in; the message goes out now
    std::function<void(int percent)> progress;  // share of the message handed to the connection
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
