// Help > Feedback as a user meets it, offscreen: the window and its controls
// in both languages, and Send against a real SMTP server on 127.0.0.1 while
// the window keeps answering.

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/TestMailServer.h"
#include "fakes/WindowFixture.h"
#include "ui/FeedbackWindow.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"

using namespace vlq;
using vlq::test::TestMailServer;
using vlq::ui::Command;
using vlq::ui::FeedbackWindow;
using vlq::ui::MainWindow;

namespace {

// Types `text` as a user would: ASCII on the keyboard, the rest through an
// input method committing the characters.
void typeInto(QWidget* widget, const QString& text) {
  // Each character is typed on its own. Codes below 0x80 go through key clicks, and any other
  // character is delivered as an input method commit string. For "Crash 崩溃", that means six key
  // clicks and two commits.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(c));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(widget, &commit);
    }
  }
}

// One row of expected texts for a language: the window title, the three captions and the Send
// button.
struct FormTexts {
  Command language;
  QString title, subject, description, email, send;
};

}  // namespace

class FeedbackWindowTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  // Holds the config.ini that useSettings writes. The folder belongs to the test object, so it
  // lasts through all the slots.
  test::TempFolder folder_;

  MainWindow& start(Command language) {
    MainWindow& w = startWindow({}, Shown::Yes);
    w.run(language);
    return w;
  }
  // The settings file with a [Feedback] section for `settings`; the window reads it at each Send.
  void useSettings(MainWindow& w, const MailSettings& settings, std::chrono::milliseconds timeout = {}) {
    // The file is written with CRLF line ends, a fixed STARTTLS security line and the server given
    // as host:port.
    const std::string path = folder_.file("config.ini");
    test::WriteBytes(path, "[Settings]\r\nLan=EN\r\n[Feedback]\r\nServer=" + settings.host + ":" +
                               std::to_string(settings.port) + "\r\nSecurity=STARTTLS\r\nAccount=" + settings.account +
                               "\r\nPassword=" + settings.password + "\r\nMailbox=" + settings.mailbox +
                               "\r\nCaFile=" + settings.caFile + "\r\n");
    // The source captures the path and the timeout by value and rereads the file on every call. A
    // positive timeout replaces both the connect and the total timeout when the settings parse;
    // the zero default keeps the values from the file.
    w.setMailSettingsSource([path, timeout] {
      MailSettingsReading reading = loadMailSettings(path);
      if (reading.settings && timeout.count() > 0)
        reading.settings->connectTimeout = reading.settings->totalTimeout = timeout;
      return reading;
    });
  }
  static FeedbackWindow& open(MainWindow& w) {
    w.run(Command::Feedback);
    FeedbackWindow* form = w.feedbackWindow();
    // qFatal ends the whole run rather than just this slot, since the helper must return a
    // reference and has no window to return.
    if (!form) qFatal("no Feedback window");
    return *form;
  }
  static void fill(FeedbackWindow& form, const QString& subject, const QString& line1, const QString& line2,
                   const QString& email) {
    typeInto(&form.subjectBox(), subject);
    typeInto(&form.descriptionBox(), line1);
    // Return between the two lines gives a two-line description. The received mail shows those
    // lines joined with CRLF.
    QTest::keyClick(&form.descriptionBox(), Qt::Key_Return);
    typeInto(&form.descriptionBox(), line2);
    typeInto(&form.emailBox(), email);
  }

 private slots:
  void cleanup() { window_.reset(); }

  void opensWithEveryControlInPlaceInBothLanguages() {
    const FormTexts languages[] = {
        {Command::Chinese, "问题反馈", "主题", "描述", "邮箱", "发送"},
        {Command::English, "Feedback", "Subject", "Description", "Your email", "Send"},
    };
    // One main window serves both languages. The form is opened once per language, and its size,
    // position and control placements are expected to be identical in both.
    MainWindow& w = start(Command::Chinese);
    QVERIFY(w.menus().action(Command::Feedback)->isEnabled());
    for (const FormTexts& t : languages) {
      w.run(t.language);
      FeedbackWindow& form = open(w);
      QVERIFY(form.isVisible());
      QVERIFY(form.isWindow());
      QCOMPARE(form.windowModality(), Qt::NonModal);
      QCOMPARE(form.parentWidget(), &w);
      QCOMPARE(form.size(), QSize(380, 250));
      QCOMPARE(form.pos(), QPoint(50, 50));
      QCOMPARE(form.windowTitle(), t.title);
      QCOMPARE(form.subjectCaption().text(), t.subject);
      QCOMPARE(form.descriptionCaption().text(), t.description);
      QCOMPARE(form.emailCaption().text(), t.email);
      QCOMPARE(form.sendButton().text(), t.send);
      const std::pair<QWidget*, QRect> places[] = {
          {&form.subjectCaption(), QRect(8, 8, 80, 18)},      {&form.subjectBox(), QRect(103, 8, 260, 18)},
          {&form.descriptionCaption(), QRect(8, 46, 80, 18)}, {&form.descriptionBox(), QRect(103, 46, 260, 72)},
          {&form.emailCaption(), QRect(8, 138, 80, 18)},      {&form.emailBox(), QRect(103, 138, 260, 18)},
          {&form.progressBar(), QRect(15, 189, 250, 15)},     {&form.statusText(), QRect(40, 189, 200, 15)},
          {&form.sendButton(), QRect(298, 187, 60, 20)},
      };
      for (const auto& [widget, place] : places) QCOMPARE(widget->geometry(), place);
      QCOMPARE(form.descriptionBox().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      QVERIFY(form.progressBar().isHidden());  // until the first Send
      QCOMPARE(form.progressBar().maximum(), 100);

      // One window at a time: the command brings the open one back.
      QCOMPARE(&open(w), &form);
      // A language switch closes it.
      QPointer<FeedbackWindow> closing(&form);
      // Switching to the other language must delete the form. The QPointer turns null at deletion,
      // which QTRY_VERIFY waits for.
      w.run(t.language == Command::Chinese ? Command::English : Command::Chinese);
      QTRY_VERIFY(!closing);
      QVERIFY(!w.feedbackWindow());
    }
  }

  void sendsWhatWasTypedWhileTheWindowAnswers() {
    // The server takes a second before it accepts: the send is still under way meanwhile.
    TestMailServer server(test::MailServerOptions().withDataDelay(1.0));
    // The server delays a second before accepting the data, which keeps the send pending long
    // enough for the in-flight checks below.
    QVERIFY2(server.port() > 0, server.error().c_str());
    MainWindow& w = start(Command::English);
    useSettings(w, server.settings());
    FeedbackWindow& form = open(w);
    fill(form, "Crash 崩溃", "First line", "第二行", "user@example.test");
    test::MessageBoxAnswerer answerer;

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The button gets the focus first, as a real click would give it.
    form.sendButton().setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(&form.sendButton(), Qt::LeftButton);
    QVERIFY(!form.sendButton().isEnabled());
    // The focus does not land in a box with its text selected, where typing would replace it.
    QVERIFY(!form.subjectBox().hasSelectedText());
    // The progress bar is shown only once a send has started; before the first Send it is hidden.
    QVERIFY(form.progressBar().isVisible());
    QVERIFY(form.isSending());
    bool answeredWhileSending = false;
    // The timer can fire only if the event loop keeps turning during the send. Firing with
    // isSending still true shows the form keeps answering meanwhile.
    QTimer::singleShot(10, &form, [&] { answeredWhileSending = form.isSending(); });
    QTRY_VERIFY(answeredWhileSending);
    QTRY_VERIFY(form.statusText().text().startsWith("Sending...("));
    QVERIFY(answerer.texts.isEmpty());

    // Waits up to 20 seconds for exactly one result box, which must be the success message.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 20000);
    QCOMPARE(answerer.titles.front(), QString("Message:"));
    QCOMPARE(answerer.texts.front(), QString("Succeeded! Thanks for your feedback."));
    // The window stays with its contents and the progress at 100.
    QVERIFY(form.isVisible());
    QCOMPARE(form.progressBar().value(), 100);
    QCOMPARE(form.statusText().text(), QString("Sending...(100%)"));
    QVERIFY(form.sendButton().isEnabled());
    QCOMPARE(form.subjectBox().text(), QString("Crash 崩溃"));
    QCOMPARE(form.descriptionBox().toPlainText(), QString("First line\n第二行"));
    QCOMPARE(form.emailBox().text(), QString("user@example.test"));

    const std::vector<test::ReceivedMail> mails = server.received();
    QCOMPARE(mails.size(), std::size_t(1));
    // The mail's subject is the typed one with " (v3.3)" appended. The body is the description
    // lines followed by a line with the email, all separated by CRLF.
    QCOMPARE(mails[0].subject, std::string("Crash 崩溃 (v3.3)"));
    QCOMPARE(mails[0].body, std::string("First line\r\n第二行\r\n用户邮箱：user@example.test"));
  }

  void failuresShowTheBoxAndKeepTheForm() {
    struct Case {
      const char* name;
      Command language;
      bool wrongPassword;  // otherwise the server never answers
      QString title, firstLine, reasonPart;
    };
    const Case cases[] = {
        {"wrong password", Command::Chinese, true, "信息：", "发送失败! 请检查网络连接。",
         "服务器拒绝了账号或密码。 535 5.7.8 Authentication credentials invalid"},
        {"never answers", Command::English, false, "Message:", "Failed! Please check your network.",
         "The server did not answer in time. Operation timed out"},
    };
    TestMailServer server;
    QVERIFY2(server.port() > 0, server.error().c_str());
    // The silent server accepts connections but never sends a greeting, which makes the second
    // case time out.
    test::SilentServer silent;
    for (const Case& c : cases) {
      MainWindow& w = start(c.language);
      MailSettings settings = server.settings();
      if (c.wrongPassword) {
        settings.password = "wrong-password";
      } else {
        settings.port = silent.port();
      }
      // Only the silent case gets a 1000 ms timeout, so it fails in about a second. Zero leaves
      // the wrong-password case with the timeouts from the file.
      useSettings(w, settings, c.wrongPassword ? std::chrono::milliseconds() : std::chrono::milliseconds(1000));
      FeedbackWindow& form = open(w);
      fill(form, "s", "a", "b", "c@x");
      test::MessageBoxAnswerer answerer;
      QTest::mouseClick(&form.sendButton(), Qt::LeftButton);
      QVERIFY2(!form.sendButton().isEnabled(), c.name);
      if (!c.wrongPassword) {
        bool answeredWhileSending = false;
        QTimer::singleShot(10, &form, [&] { answeredWhileSending = form.isSending(); });
        QTRY_VERIFY2(answeredWhileSending, c.name);
      }
      QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 20000);
      QCOMPARE(answerer.titles.front(), c.title);
      const QString text = answerer.texts.front();
      // The box text is the fixed first line, a newline, and then a reason that must contain the
      // expected part. The reason is searched only after that first line.
      QVERIFY2(text.startsWith(c.firstLine + "\n"), qPrintable(text));
      QVERIFY2(text.mid(c.firstLine.size() + 1).contains(c.reasonPart), qPrintable(text));
      // After a failure the status text is empty, Send is enabled again and the typed fields are
      // kept.
      QCOMPARE(form.statusText().text(), QString());
      QVERIFY(form.sendButton().isEnabled());
      QVERIFY(form.isVisible());
      QCOMPARE(form.subjectBox().text(), QString("s"));
      QCOMPARE(form.descriptionBox().toPlainText(), QString("a\nb"));
    }
    // No case may deliver a mail, whether the login is refused or the server never answers.
    QVERIFY(server.received().empty());
  }

  void withoutMailSettingsNothingIsSent() {
    // No useSettings call is made here. The test expects a box naming config.ini and the four
    // required keys, with no send started and the progress bar still hidden.
    MainWindow& w = start(Command::English);
    FeedbackWindow& form = open(w);
    test::MessageBoxAnswerer answerer;
    QTest::mouseClick(&form.sendButton(), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.front().startsWith("Feedback mail is not set up."));
    QVERIFY(answerer.texts.front().contains("config.ini"));
    QVERIFY(answerer.texts.front().endsWith("Server, Account, Password, Mailbox"));
    QVERIFY(!form.isSending());
    QVERIFY(form.progressBar().isHidden());
    QVERIFY(form.sendButton().isEnabled());
  }

  void closingTheWindowStopsTheSend() {
    test::SilentServer silent;
    MainWindow& w = start(Command::English);
    MailSettings settings;
    settings.host = "127.0.0.1";
    settings.port = silent.port();
    settings.account = "a@x";
    settings.password = "p";
    settings.mailbox = "m@x";
    // Only the close can end this send within the test.
    useSettings(w, settings, std::chrono::hours(1));
    QPointer<FeedbackWindow> form(&open(w));
    test::MessageBoxAnswerer answerer;
    QTest::mouseClick(&form->sendButton(), Qt::LeftButton);
    QVERIFY(form->isSending());
    // Blocks until the form's connection reaches the silent server, so the close happens during an
    // open connection.
    QVERIFY(silent.waitForClient());  // connected, waiting for the server's greeting
    form->close();
    QTRY_VERIFY(!form);
    // The send has ended: the connection is gone, and whatever the worker
    // reported on its way out is handled now, with no box.
    QVERIFY(silent.waitForHangUp());
    // Posted events are flushed so that anything the worker queued while stopping is delivered
    // now. That must still produce no message box and leave no form registered.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!w.feedbackWindow());
  }
};

QTEST_MAIN(FeedbackWindowTest)
#include "FeedbackWindowTest.moc"
