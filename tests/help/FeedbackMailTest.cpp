// Send in the Feedback window, end to end against a real SMTP server on
// 127.0.0.1 (aiosmtpd with STARTTLS and AUTH LOGIN), with the form and the
// screen faked: what arrives, decoded by an independent parser, and what the
// user is shown on success and on every kind of failure.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "fakes/FakeShell.h"
#include "fakes/TestMailServer.h"
#include "help/FeedbackMailer.h"

namespace vlq {
namespace {

using namespace std::chrono_literals;
using test::TestMailServer;

// The interface thread's queue: the worker posts, the test runs the tasks.
class TaskQueue {
 public:
  void post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
  }
  // Runs posted tasks until `done` holds; false when `limit` passed first.
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_until(lock, end, [&] { return !tasks_.empty(); })) return false;
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

struct RecordingView : FeedbackView {
  void setProgress(int percent) override { progress.push_back(percent); }
  void setStatusText(const std::string& text) override { statuses.push_back(text); }
  void setSendEnabled(bool enabled) override { sendEnabled = enabled; }
  std::vector<int> progress;
  std::vector<std::string> statuses;
  bool sendEnabled = true;
};

// A Feedback form on a fake screen, sending with the settings the test gives.
struct Form {
  explicit Form(MailSettingsReading settings, Language language = Language::English)
      : reading(std::move(settings)), language(language) {}
  explicit Form(MailSettings settings, Language language = Language::English)
      : Form(MailSettingsReading{"config.ini", std::move(settings), {}, false}, language) {}

  // Presses Send and waits for the outcome.
  void send(const FeedbackFields& fields) {
    mailer.sendFeedback(fields);
    if (!mailer.isSending()) return;
    // Send returns before the server has answered anything: the window goes on.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(view.sendEnabled);
    ASSERT_TRUE(queue.runUntil([this] { return !mailer.isSending(); }, 30s));
  }
  const test::ShownMessage& onlyMessage() const {
    EXPECT_EQ(shell.messages.size(), 1u);
    return shell.messages.back();
  }

  MailSettingsReading reading;
  Language language;
  RecordingView view;
  test::FakeShell shell;
  TaskQueue queue;
  FeedbackMailer mailer{view, shell, [this] { return language; }, [this] { return reading; },
                        [this](std::function<void()> task) { queue.post(std::move(task)); }};
};

bool contains(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class FeedbackMail : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_GT(server.port(), 0) << server.error(); }
  TestMailServer server;
};

TEST_F(FeedbackMail, ArrivesDecodedExactlyAfterStartTlsAndLogin) {
  struct Case {
    FeedbackFields fields;
    std::string subject;  // as the receiver decodes it
    std::string body;
  };
  const std::string longChinese = "保存文件时程序崩溃，重新打开后相关性屋顶全部丢失，请尽快修复这个问题，谢谢！𠀀😀";
  const Case cases[] = {
      {{"中文主题", "第一行\n第二行\r\n\n第四行", "user@example.test"},
       "中文主题 (v3.3)",
       "第一行\r\n第二行\r\n\r\n第四行\r\n用户邮箱：user@example.test"},
      {{longChinese + longChinese, "x", "u@x"}, longChinese + longChinese + " (v3.3)", "x\r\n用户邮箱：u@x"},
      {{"Plain words", "Line one\nLine two", ""}, "Plain words (v3.3)", "Line one\r\nLine two\r\n用户邮箱："},
      {{"", "", ""}, " (v3.3)", "\r\n用户邮箱："},
  };
  for (const Case& c : cases) {
    Form form(server.settings());
    form.send(c.fields);
    const test::ShownMessage& box = form.onlyMessage();
    EXPECT_EQ(box.title, "Message:");
    EXPECT_EQ(box.text, "Succeeded! Thanks for your feedback.");
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(form.view.progress.back(), 100);
    EXPECT_EQ(form.view.statuses.front(), "Connecting the SMTP...");
    EXPECT_EQ(form.view.statuses[1], "Sending...(0%)");
    EXPECT_EQ(form.view.statuses.back(), "Sending...(100%)");
    EXPECT_TRUE(form.view.sendEnabled);
  }

  const std::vector<test::ReceivedMail> mails = server.received();
  ASSERT_EQ(mails.size(), std::size(cases));
  for (std::size_t i = 0; i < mails.size(); ++i) {
    const test::ReceivedMail& mail = mails[i];
    EXPECT_EQ(mail.subject, cases[i].subject);
    EXPECT_EQ(mail.body, cases[i].body);
    EXPECT_EQ(mail.info.at("charset"), "utf-8");
    EXPECT_EQ(mail.info.at("content-type"), "text/plain");
    EXPECT_EQ(mail.info.at("transfer-encoding"), "base64");
    EXPECT_EQ(mail.info.at("from"), TestMailServer::kAccount);
    EXPECT_EQ(mail.info.at("to"), TestMailServer::kMailbox);  // nobody else: no copies
    EXPECT_EQ(mail.info.at("tls"), "1");
  }
  // An all-ASCII subject goes as it is, one line; the others as encoded words.
  EXPECT_NE(mails[2].raw.find("\r\nSubject: Plain words (v3.3)\r\n"), std::string::npos);
  EXPECT_NE(mails[0].raw.find("\r\nSubject: =?UTF-8?B?"), std::string::npos);

  // The login went over the encrypted connection, with AUTH LOGIN.
  const std::vector<std::string> events = server.events();
  const auto at = [&](std::string_view part) {
    return std::find_if(events.begin(), events.end(), [&](const std::string& l) { return l.starts_with(part); });
  };
  ASSERT_NE(at("auth"), events.end());
  EXPECT_LT(at("starttls"), at("auth"));
  EXPECT_EQ(*at("auth"), std::string("auth LOGIN ") + TestMailServer::kAccount + " tls=1 ok=1");
  EXPECT_FALSE(contains(events, "tls=0"));
}

TEST_F(FeedbackMail, ASubjectWithLineBreaksArrivesAsOneHeaderLine) {
  Form form(server.settings());
  form.send({"Hello\r\nBcc: evil@example.test\r\nX-Injected: yes", "d", "a@x"});
  const std::vector<test::ReceivedMail> mails = server.received();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].subject, "Hello Bcc: evil@example.test X-Injected: yes (v3.3)");
  EXPECT_EQ(mails[0].info.at("subject-lines"), "1");
  EXPECT_EQ(mails[0].info.at("headers"),
            "Date,From,To,Subject,Message-ID,MIME-Version,Content-Type,Content-Transfer-Encoding");
  EXPECT_EQ(mails[0].info.at("to"), TestMailServer::kMailbox);
}

TEST_F(FeedbackMail, TextsFollowTheLanguageOfTheMoment) {
  Form form(server.settings(), Language::Chinese);
  form.send({"主题", "描述", "a@x"});
  EXPECT_EQ(form.view.statuses.front(), "正在连接SMTP...");
  EXPECT_EQ(form.view.statuses[1], "正在发送...(0%)");
  EXPECT_EQ(form.view.statuses.back(), "正在发送...(100%)");
  EXPECT_EQ(form.onlyMessage().title, "信息：");
  EXPECT_EQ(form.onlyMessage().text, "发送成功! 谢谢反馈。");
  // The label before the address is Chinese in both languages.
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].body, "描述\r\n用户邮箱：a@x");
}

TEST_F(FeedbackMail, AnUnencryptedLoginIsAllowedOnlyToThisComputer) {
  TestMailServer plain(test::MailServerOptions().withMode("plain"));
  ASSERT_GT(plain.port(), 0) << plain.error();
  MailSettings settings = plain.settings();
  settings.security = MailSecurity::None;
  Form local(settings);
  local.send({"s", "d", "a@x"});
  EXPECT_EQ(local.onlyMessage().text, "Succeeded! Thanks for your feedback.");
  EXPECT_TRUE(contains(plain.events(), "auth LOGIN sender@example.test tls=0 ok=1"));

  // "127.1" reaches the same server, but the rule does not take it for this
  // computer: the sender refuses before it connects.
  settings.host = "127.1";
  const std::size_t eventsBefore = plain.events().size();
  std::promise<SendResult> outcome;
  {
    MailSender::Events events;
    events.finished = [&](const SendResult& r) { outcome.set_value(r); };
    MailSender sender(settings, "Subject: x\r\n\r\nx\r\n", events);
  }
  EXPECT_EQ(outcome.get_future().get().outcome, SendResult::CleartextRefused);
  EXPECT_EQ(plain.events().size(), eventsBefore);
}

// Every way a send can fail ends in the failure box with a reason on its
// second line, in plain words where they exist, the server's reply or
// libcurl's own text after them; an empty status text, Send usable again,
// and nothing delivered.
TEST_F(FeedbackMail, EveryFailureEndsInTheFailureBox) {
  test::SilentServer silent;
  TestMailServer plain(test::MailServerOptions().withMode("plain"));
  TestMailServer dropping(test::MailServerOptions().withMode("drop-data"));
  TestMailServer hangingUp(test::MailServerOptions().withMode("drop-connect"));
  TestMailServer refusing(test::MailServerOptions().refusing(TestMailServer::kMailbox));
  TestMailServer echoing(test::MailServerOptions().echoingPassword());
  for (const TestMailServer* s : {&plain, &dropping, &hangingUp, &refusing, &echoing})
    ASSERT_GT(s->port(), 0) << s->error();
  // A certificate of its own, which did not sign the server's.
  const test::mailserver::Certificate stranger;
  ASSERT_TRUE(stranger.made);

  struct Case {
    const char* name;
    MailSettings settings;
    std::string english;  // the plain words
    std::string chinese;
    std::string reasonPart;  // from the server's reply or libcurl's text
    const TestMailServer* server;
  };
  MailSettings nothingListening = server.settings();
  nothingListening.port = test::unusedPort();
  MailSettings wrongPassword = server.settings();
  wrongPassword.password = "not-the-password";
  MailSettings neverAnswers = server.settings();
  neverAnswers.port = silent.port();
  neverAnswers.connectTimeout = 300ms;
  neverAnswers.totalTimeout = 600ms;
  MailSettings echoed = echoing.settings();
  echoed.password = "guessed-password";
  MailSettings untrusted = server.settings();
  untrusted.caFile = stranger.cert;
  const Case cases[] = {
      {"nothing listening", nothingListening, "The server refused the connection.", "服务器拒绝了连接。", "onnect",
       nullptr},
      {"wrong password", wrongPassword, "The server refused the account or password.", "服务器拒绝了账号或密码。",
       "535 5.7.8 Authentication credentials invalid", &server},
      {"no STARTTLS offered", plain.settings(), "The server does not offer encryption (STARTTLS).",
       "服务器不提供加密（STARTTLS）。", "STARTTLS", &plain},
      {"dropped during DATA", dropping.settings(), "The server closed the connection.", "服务器关闭了连接。", "",
       &dropping},
      {"dropped before the greeting", hangingUp.settings(), "The server closed the connection.", "服务器关闭了连接。",
       "", &hangingUp},
      {"recipient refused", refusing.settings(), "The server refused the feedback mailbox.", "服务器拒绝了反馈邮箱。",
       "550 5.1.1 No such user here", &refusing},
      {"never answers", neverAnswers, "The server did not answer in time.", "服务器没有及时应答。", "timed out",
       nullptr},
      {"reply repeats the password", echoed, "The server refused the account or password.", "服务器拒绝了账号或密码。",
       "535 5.7.8 Wrong password ********", &echoing},
      {"certificate not trusted", untrusted, "The server's certificate is not trusted.", "服务器的证书不受信任。",
       "certificate", &server},
  };
  for (const Case& c : cases) {
    for (const Language language : {Language::English, Language::Chinese}) {
      SCOPED_TRACE(std::string(c.name) + (language == Language::English ? " (English)" : " (Chinese)"));
      Form form(c.settings, language);
      form.send({"s", "d", "a@x"});
      const test::ShownMessage& box = form.onlyMessage();
      EXPECT_EQ(box.title, language == Language::English ? "Message:" : "信息：");
      EXPECT_EQ(box.icon, MessageIcon::Stop);
      const std::string first =
          language == Language::English ? "Failed! Please check your network.\n" : "发送失败! 请检查网络连接。\n";
      ASSERT_TRUE(box.text.starts_with(first)) << box.text;
      const std::string reason = box.text.substr(first.size());
      const std::string& words = language == Language::English ? c.english : c.chinese;
      ASSERT_TRUE(reason.starts_with(words + " ")) << reason;
      const std::string detail = reason.substr(words.size() + 1);
      EXPECT_FALSE(detail.empty());
      EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
      EXPECT_NE(detail.find(c.reasonPart), std::string::npos) << reason;
      EXPECT_EQ(reason.find(c.settings.password), std::string::npos) << reason;
      EXPECT_EQ(form.view.statuses.back(), "");
      EXPECT_TRUE(form.view.sendEnabled);
      EXPECT_EQ(std::count(form.view.progress.begin(), form.view.progress.end(), 100), 0);
      if (c.server) {
        EXPECT_TRUE(c.server->received().empty());
      }
    }
  }
  // The password never went over the connection that STARTTLS could not
  // secure, nor to the server whose certificate was not trusted.
  EXPECT_FALSE(contains(plain.events(), "auth"));
  EXPECT_FALSE(contains(server.events(), "ok=1"));
  EXPECT_TRUE(contains(dropping.events(), "dropped"));
  EXPECT_TRUE(contains(hangingUp.events(), "dropped"));
  EXPECT_TRUE(server.received().empty());
}

// libcurl's results that the servers above do not produce, and how a refused
// command decides between them.
TEST(MailFailure, LibcurlResultsHavePlainNames) {
  struct Case {
    CURLcode code;
    const char* refused;
    SendResult::Failure failure;
  };
  const Case cases[] = {
      {CURLE_GOT_NOTHING, "", SendResult::ConnectionClosed},
      {CURLE_RECV_ERROR, "", SendResult::ConnectionClosed},
      {CURLE_SEND_ERROR, "", SendResult::ConnectionClosed},
      {CURLE_SEND_ERROR, "RCPT", SendResult::RecipientRefused},
      {CURLE_SEND_ERROR, "MAIL", SendResult::Other},  // the server's reply says why
      {CURLE_LOGIN_DENIED, "AUTH", SendResult::LoginRefused},
      {CURLE_COULDNT_CONNECT, "", SendResult::ConnectionRefused},
      {CURLE_OPERATION_TIMEDOUT, "", SendResult::TimedOut},
      {CURLE_PEER_FAILED_VERIFICATION, "", SendResult::CertificateNotTrusted},
      {CURLE_USE_SSL_FAILED, "", SendResult::StartTlsNotOffered},
      {CURLE_COULDNT_RESOLVE_HOST, "", SendResult::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(mailFailureOf(c.code, c.refused), c.failure) << c.code << " " << c.refused;
}

TEST_F(FeedbackMail, TheFailureBoxSpeaksChineseToo) {
  MailSettings settings = server.settings();
  settings.password = "wrong-one";
  Form form(settings, Language::Chinese);
  form.send({"s", "d", "a@x"});
  EXPECT_EQ(form.onlyMessage().title, "信息：");
  EXPECT_EQ(form.onlyMessage().text,
            "发送失败! 请检查网络连接。\n服务器拒绝了账号或密码。 535 5.7.8 Authentication credentials invalid");
}

TEST_F(FeedbackMail, CancellingStopsAHungSendWithoutABox) {
  test::SilentServer silent;
  MailSettings settings = server.settings();
  settings.port = silent.port();
  // Far longer than the test may take: only the cancel can end this send.
  settings.connectTimeout = std::chrono::hours(1);
  settings.totalTimeout = std::chrono::hours(1);
  Form form(settings);
  form.mailer.sendFeedback({"s", "d", "a@x"});
  ASSERT_TRUE(form.mailer.isSending());
  form.mailer.cancel();
  EXPECT_FALSE(form.mailer.isSending());
  EXPECT_TRUE(form.view.sendEnabled);
  EXPECT_EQ(form.view.statuses.back(), "");
  // Whatever the worker posted before it stopped is dropped.
  form.queue.runUntil([] { return false; }, 200ms);
  EXPECT_TRUE(form.shell.messages.empty());
}

TEST_F(FeedbackMail, SettingsMissingShowTheNotSetUpBoxAndSendNothing) {
  test::TempFolder folder;
  const std::string path = folder.file("config.ini");
  test::WriteBytes(path, "[Settings]\r\nLan=EN\r\n[Feedback]\r\nServer=127.0.0.1:" + std::to_string(server.port()) +
                             "\r\nAccount=" + TestMailServer::kAccount + "\r\nMailbox=" + TestMailServer::kMailbox +
                             "\r\n");
  struct Case {
    Language language;
    std::string text;
  };
  const Case cases[] = {
      {Language::English,
       "Feedback mail is not set up.\nPlease fill in these keys in section [Feedback] of the settings file\n" + path +
           ":\nPassword"},
      {Language::Chinese,
       "问题反馈邮件尚未设置。\n请在设置文件\n" + path + "\n的 [Feedback] 节中填写以下键：\nPassword"},
  };
  for (const Case& c : cases) {
    Form form(loadMailSettings(path), c.language);
    form.send({"s", "d", "a@x"});
    EXPECT_FALSE(form.mailer.isSending());
    EXPECT_EQ(form.onlyMessage().text, c.text);
    EXPECT_EQ(form.onlyMessage().title, c.language == Language::English ? "Message:" : "信息：");
    EXPECT_TRUE(form.view.progress.empty());
    EXPECT_TRUE(form.view.statuses.empty());
  }
  EXPECT_TRUE(server.events().empty());  // not even a connection

  // Security=None towards another computer says why.
  const MailSettingsReading refused = {"/x/config.ini", std::nullopt, {"Security"}, true};
  EXPECT_EQ(FeedbackMailer::notSetUpText(refused, Language::English),
            "Feedback mail is not set up.\nPlease fill in these keys in section [Feedback] of the settings file\n"
            "/x/config.ini:\nSecurity\nSecurity=None sends the password unencrypted: it is allowed only for a mail "
            "server on this computer.");
}

}  // namespace
}  // namespace vlq
