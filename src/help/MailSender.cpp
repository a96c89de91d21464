/*
 * Sends one composed mail over SMTP with libcurl on a worker thread. The constructor loads the
 * library, makes a multi handle and starts run, which calls transfer and reports its result
 * through events.finished. The destructor cancels, joins and only then frees the multi handle.
 * transfer drives one easy handle with multi_perform and multi_poll, and three callbacks share a
 * Transfer record: readData feeds the message and reports the percent sent, watchDialogue notes
 * refusals and the start of sending, and checkCancel aborts on cancel. The outcome maps libcurl's
 * code and the refused command to a Failure, with the password masked in the reason.
 */
#include "help/MailSender.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "help/CurlLibrary.h"

namespace vlq {

namespace {

// What the libcurl callbacks of one transfer share.
struct Transfer {
  std::string_view data;
  std::size_t offset = 0;
  // -1 so that the first read always reports, even at 0 percent.
  int lastPercent = -1;
  bool sendingReported = false;
  std::string lastRefusal;     // the server's last reply that refused something (4xx or 5xx)
  std::string lastCommand;     // the verb of the last command sent ("MAIL", "RCPT", ...)
  std::string refusedCommand;  // the verb of the command that `lastRefusal` answered
  const MailSender::Events* events = nullptr;
  const std::atomic<bool>* cancelled = nullptr;
};

bool isErrorReply(std::string_view reply) { return !reply.empty() && (reply.front() == '4' || reply.front() == '5'); }

std::size_t readData(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  // size * count is the room libcurl offers; returning 0 once the data is used up ends the upload.
  const std::size_t n = std::min(size * count, t.data.size() - t.offset);
  std::memcpy(buffer, t.data.data() + t.offset, n);
  t.offset += n;
  // 250 of 1000 bytes read gives 25; an empty message reports 100 at once.
  const int percent = t.data.empty() ? 100 : static_cast<int>(t.offset * 100 / t.data.size());
  if (percent != t.lastPercent) {
    t.lastPercent = percent;
    if (t.events->progress) t.events->progress(percent);
  }
  return n;
}

int watchDialogue(CURL*, curl_infotype type, char* bytes, std::size_t size, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::string_view text(bytes, size);
  if (type == CURLINFO_HEADER_IN) {
    std::string_view line = text;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Only the last line is kept after trailing CR and LF are cut: "250-a\r\n550 no\r\n" gives
    // "550 no".
    if (const std::size_t lastBreak = line.find_last_of("\r\n"); lastBreak != std::string_view::npos)
      line.remove_prefix(lastBreak + 1);
    // Kept past the QUIT that follows a refusal, whose "221" says nothing.
    if (isErrorReply(line)) {
      t.lastRefusal = std::string(line);
      // The refusal is tied to the last verb sent before it arrived.
      t.refusedCommand = t.lastCommand;
    }
  } else if (type == CURLINFO_HEADER_OUT) {
    // What goes out carries the login too: only the verbs of the commands are
    // looked at, and only known ones are kept.
    for (const char* verb : {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"}) {
      // Only the verb is kept; the rest of an AUTH line, which carries credentials, is never
      // stored.
      if (text.starts_with(verb)) t.lastCommand = verb;
    }
    // The first MAIL FROM comes after login, so "sending" is reported exactly once, when the mail
    // itself starts.
    if (!t.sendingReported && text.starts_with("MAIL FROM:")) {
      t.sendingReported = true;
      if (t.events->sending) t.events->sending();
    }
  }
  return 0;
}

int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort the transfer, which then ends with a failure code.
  return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

// A reason is shown to the user: a server that echoes the password must not get it on screen.
std::string withoutPassword(std::string text, const std::string& password) {
  // Passwords shorter than four characters are not searched for.
  if (password.size() < 4) return text;
  for (std::size_t at = text.find(password); at != std::string::npos; at = text.find(password, at))
    text.replace(at, password.size(), "********");
  return text;
}

}  // namespace

// Transport codes decide first, then the refused command, then the codes of a dropped connection.
// CURLE_LOGIN_DENIED is LoginRefused whatever was refused; a refused RCPT is RecipientRefused; a
// refused MAIL is Other, and the server's reply becomes the reason.
SendResult::Failure mailFailureOf(int curlCode, std::string_view refusedCommand) {
  using F = SendResult::Failure;
  switch (curlCode) {
    case CURLE_COULDNT_CONNECT:
      return F::ConnectionRefused;
    case CURLE_OPERATION_TIMEDOUT:
      return F::TimedOut;
    case CURLE_LOGIN_DENIED:
      return F::LoginRefused;
    case CURLE_PEER_FAILED_VERIFICATION:
      return F::CertificateNotTrusted;
    case CURLE_USE_SSL_FAILED:
      return F::StartTlsNotOffered;
    default:
      break;
  }
  if (refusedCommand == "AUTH") return F::LoginRefused;
  if (refusedCommand == "RCPT") return F::RecipientRefused;
  if (!refusedCommand.empty()) return F::Other;  // the server's reply says why
  switch (curlCode) {
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
      return F::ConnectionClosed;
    default:
      return F::Other;
  }
}

MailSender::MailSender(MailSettings settings, std::string data, Events events)
    : settings_(std::move(settings)), data_(std::move(data)), events_(std::move(events)) {
  // A library that fails to load leaves curl_ null and its message in loadError_, which transfer
  // returns as the reason.
  curl_ = curlLibrary(&loadError_);
  if (curl_) multi_ = curl_->multi_init();
  // The worker starts last, after every member that run reads has been set.
  worker_ = std::thread([this] { run(); });
}

MailSender::~MailSender() {
  cancel();
  worker_.join();
  // The multi handle is freed only after the join, because the worker uses it until run returns.
  if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

void MailSender::cancel() {
  cancelled_ = true;
  // multi_wakeup makes a pending multi_poll return at once instead of waiting up to a second.
  if (multi_) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
}

void MailSender::run() {
  const SendResult result = transfer();
  if (events_.finished) events_.finished(result);
}

SendResult MailSender::transfer() {
  // An unencrypted setup is refused before anything is loaded, unless mayLogInUnencrypted allows
  // the host.
  if (settings_.security == MailSecurity::None && !mayLogInUnencrypted(settings_.host))
    return {SendResult::CleartextRefused, SendResult::Other, {}};
  if (!curl_) return {SendResult::Failed, SendResult::Other, loadError_};
  const CurlLibrary& curl = *curl_;
  auto* multi = static_cast<CURLM*>(multi_);
  CURL* easy = curl.easy_init();
  if (!multi || !easy) {
    if (easy) curl.easy_cleanup(easy);
    return {SendResult::Failed, SendResult::Other, curl.easy_strerror(CURLE_FAILED_INIT)};
  }

  Transfer t;
  t.data = data_;
  t.events = &events_;
  t.cancelled = &cancelled_;
  char error[CURL_ERROR_SIZE] = "";

  // An IPv6 literal needs brackets in a URL: "::1" becomes "[::1]".
  const std::string host = settings_.host.find(':') != std::string::npos ? "[" + settings_.host + "]" : settings_.host;
  const std::string url =
      (settings_.security == MailSecurity::Tls ? "smtps://" : "smtp://") + host + ":" + std::to_string(settings_.port);
  const std::string from = "<" + settings_.account + ">";
  curl_slist* recipients = curl.slist_append(nullptr, ("<" + settings_.mailbox + ">").c_str());

  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Only smtp and smtps are allowed, whatever the URL says.
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // CURLUSESSL_ALL makes encryption mandatory: smtps from the start, or STARTTLS on smtp, failing
  // with CURLE_USE_SSL_FAILED when it is not offered.
  curl.easy_setopt(easy, CURLOPT_USE_SSL,
                   static_cast<long>(settings_.security == MailSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  if (!settings_.caFile.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
  curl.easy_setopt(easy, CURLOPT_USERNAME, settings_.account.c_str());
  curl.easy_setopt(easy, CURLOPT_PASSWORD, settings_.password.c_str());
  curl.easy_setopt(easy, CURLOPT_MAIL_FROM, from.c_str());
  curl.easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);
  curl.easy_setopt(easy, CURLOPT_UPLOAD, 1L);
  curl.easy_setopt(easy, CURLOPT_READFUNCTION, readData);
  curl.easy_setopt(easy, CURLOPT_READDATA, &t);
  curl.easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data_.size()));
  // Progress must be on for libcurl to call checkCancel.
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkCancel);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
  // The debug hook is how the server's replies and the start of the message are seen; nothing is printed.
  curl.easy_setopt(easy, CURLOPT_VERBOSE, 1L);
  curl.easy_setopt(easy, CURLOPT_DEBUGFUNCTION, watchDialogue);
  curl.easy_setopt(easy, CURLOPT_DEBUGDATA, &t);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.totalTimeout.count()));
  // No signals on the worker thread; libcurl would otherwise use them for time-outs during name
  // lookup.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);

  curl.multi_add_handle(multi, easy);
  bool done = false;
  CURLcode code = CURLE_OK;
  while (!cancelled_) {
    int running = 0;
    if (curl.multi_perform(multi, &running) != CURLM_OK) break;
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        done = true;
        code = message->data.result;
      }
    }
    // running 0 without a DONE message leaves done false, which counts as a failure below.
    if (done || running == 0) break;
    // Wakes for the connection, once a second for the time-outs, and at once on cancel().
    curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // The handle and the recipient list are freed before the result is built; the callbacks'
  // Transfer record lives only on this stack frame.
  curl.multi_remove_handle(multi, easy);
  curl.easy_cleanup(easy);
  curl.slist_free_all(recipients);

  // A finished transfer counts as sent even if cancel() arrived afterwards.
  if (done && code == CURLE_OK) return {SendResult::Sent, SendResult::Other, {}};
  if (cancelled_) return {SendResult::Cancelled, SendResult::Other, {}};
  // Neither finished nor cancelled means multi_perform failed; CURLE_FAILED_INIT supplies a code
  // for the mapping and the message.
  if (!done) code = CURLE_FAILED_INIT;
  std::string reason;
  // The reason prefers the server's refusal, then libcurl's error buffer, then the generic text
  // for the code.
  if (!t.lastRefusal.empty()) {
    reason = t.lastRefusal;
  } else if (error[0] != '\0') {
    reason = error;
  } else {
    reason = curl.easy_strerror(code);
  }
  // The refused command counts only when a refusal was actually seen.
  const std::string_view refused = t.lastRefusal.empty() ? std::string_view() : std::string_view(t.refusedCommand);
  return {SendResult::Failed, mailFailureOf(code, refused), withoutPassword(std::move(reason), settings_.password)};
}

}  // namespace vlq
