// The wire form of the feedback mail, checked without a server: header
// structure that user text cannot change, line lengths, charsets. What a
// real parser makes of it is checked against the test server.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "help/MailMessage.h"

namespace vlq {
namespace {

// Splits only at CR LF, so a lone CR or LF stays inside its line. The piece after the last CR LF
// is always pushed: "a\r\nb" gives {"a", "b"}, "a\r\n" gives {"a", ""}, and an empty text gives
// one empty line.
std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The header block's lines, and the field names that start a new field.
struct Header {
  // Every line of the header block, continuation lines included.
  std::vector<std::string> lines;
  // One entry per line that starts a field (no leading blank or tab): the text before its first
  // colon, or the whole line if it has no colon.
  std::vector<std::string> names;
  std::string subjectValue;  // the Subject field's lines after "Subject: ", CR LF kept
};

// The header block ends at the first empty line (CR LF CR LF); if there is none, npos makes substr
// take the whole mail. Continuation lines are added to subjectValue only while the last field
// started was Subject, and their CR LF is kept so tests can see where the value was folded.
Header headerOf(const std::string& mail) {
  Header header;
  const std::string block = mail.substr(0, mail.find("\r\n\r\n"));
  header.lines = splitCrLf(block);
  bool inSubject = false;
  for (const std::string& line : header.lines) {
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      if (inSubject) header.subjectValue += "\r\n" + line;
      continue;
    }
    header.names.push_back(line.substr(0, line.find(':')));
    inSubject = header.names.back() == "Subject";
    // substr(9) skips the nine characters of "Subject: ", so exactly one blank is expected after
    // the colon.
    if (inSubject) header.subjectValue = line.substr(9);
  }
  return header;
}

// Sender and mailbox are fixed, so only the subject and the body change from test to test.
MailMessage messageWithSubject(std::string subject, std::string body = "text") {
  return {"sender@example.test", "feedback@example.test", std::move(subject), std::move(body)};
}

TEST(MailMessage, Base64FollowsTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xff\xfe", "//4="}};
  for (const auto& [plain, encoded] : vectors) EXPECT_EQ(base64Encode(plain), encoded) << plain;
}

TEST(MailMessage, FeedbackSubjectAndBodyAreBuiltFromTheForm) {
  EXPECT_EQ(feedbackSubject("Crash on save", "v3.3"), "Crash on save (v3.3)");
  // An empty summary still leaves the blank in front of the version, which is why " (v3.3)"
  // appears among the subjects that must be encoded.
  EXPECT_EQ(feedbackSubject("", "v3.3"), " (v3.3)");
  EXPECT_EQ(feedbackBody("D", "用户邮箱：", "a@b.c"), "D\r\n用户邮箱：a@b.c");
  EXPECT_EQ(feedbackBody("", "用户邮箱：", ""), "\r\n用户邮箱：");
}

TEST(MailMessage, NoSubjectCanAddOrBreakAHeaderField) {
  // The cases try CR LF, a lone LF, a lone CR, an empty line meant to start a body early,
  // non-ASCII text before a break, and a break after 300 characters, where the value must already
  // be folded.
  const std::string subjects[] = {
      "Hello\r\nBcc: evil@example.test", "Hello\nBcc: evil@example.test",
      "Hello\rBcc: evil@example.test",   "\r\n\r\nA body of my own",
      "你好\r\nBcc: evil@example.test",  std::string(300, 'x') + "\nTo: evil@example.test",
  };
  const std::vector<std::string> expected = {"Date",       "From",         "To",           "Subject",
                                             "Message-ID", "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};
  for (const std::string& subject : subjects) {
    const Header header = headerOf(composeMail(messageWithSubject(subject), 0, "<1@example.test>"));
    // The field names must be exactly these eight, in this order; an extra Bcc or To field, or a
    // value split into a new field, would change the list.
    EXPECT_EQ(header.names, expected) << subject;
    for (const std::string& line : header.lines) EXPECT_FALSE(line.empty()) << subject;
  }
}

TEST(MailMessage, LineBreaksInTheSubjectBecomeBlanks) {
  // Each CR LF, LF or CR becomes one blank, so "d\r\re" becomes "d  e" with two blanks.
  EXPECT_EQ(flattenLineBreaks("a\r\nb\nc\rd\r\re"), "a b c d  e");
  EXPECT_EQ(headerOf(composeMail(messageWithSubject("Hello\r\nworld"), 0, "<1@x>")).subjectValue, "Hello world");
}

TEST(MailMessage, PlainAsciiSubjectsStayReadable) {
  EXPECT_EQ(headerOf(composeMail(messageWithSubject("Crash on save (v3.3)"), 0, "<1@x>")).subjectValue,
            "Crash on save (v3.3)");
  // A long one is folded before blanks; taking the folds out gives it back.
  std::string longSubject;
  // Builds word0 to word39 joined by blanks, with two blanks before word7, word14, word21, word28
  // and word35: 274 characters, so composeMail has to fold, and the doubled blanks show that
  // folding loses none.
  for (int i = 0; i < 40; ++i) longSubject += (i == 0 ? "" : i % 7 == 0 ? "  " : " ") + ("word" + std::to_string(i));
  const Header header = headerOf(composeMail(messageWithSubject(longSubject), 0, "<1@x>"));
  std::string unfolded = header.subjectValue;
  // Removing only each CR LF, and keeping the blank that begins every continuation line, must give
  // the subject back, so each fold was made in front of a blank that was already there.
  for (std::size_t at; (at = unfolded.find("\r\n")) != std::string::npos;) unfolded.erase(at, 2);
  EXPECT_EQ(unfolded, longSubject);
  // 78 characters per line is the limit RFC 5322 recommends.
  for (const std::string& line : header.lines) EXPECT_LE(line.size(), 78u) << line;
}

TEST(MailMessage, OtherSubjectsBecomeEncodedWordsOfWholeCharacters) {
  // One encoded word: charset UTF-8, B (base64) encoding, non-empty base64 text with optional
  // padding.
  const std::regex word(R"(=\?UTF-8\?B\?[A-Za-z0-9+/]+=*\?=)");
  const std::string subjects[] = {
      "中文",
      std::string(60, 'x') + "中",           // non-ASCII anywhere encodes the whole value
      "looks like =?UTF-8?B?eA==?= a word",  // would be decoded by a reader otherwise
      "tab\tand\x01control",
      " (v3.3)",  // readers would drop the blank in front
      "ends in a blank ",
      "𠀀𠀁𠀂 rare Han and emoji 😀😀😀 " + std::string(200, 'z'),  // four-byte characters, several words
  };
  for (const std::string& subject : subjects) {
    const Header header = headerOf(composeMail(messageWithSubject(subject), 0, "<1@x>"));
    // Each line of the value, after dropping the single blank a fold adds, must be one whole
    // encoded word.
    for (const std::string& line : splitCrLf(header.subjectValue)) {
      std::string trimmed = line.starts_with(" ") ? line.substr(1) : line;
      EXPECT_TRUE(std::regex_match(trimmed, word)) << line;
      // The first line shares its physical line with "Subject: ", so its 9 characters are counted
      // against the 76-character limit for encoded-word lines.
      EXPECT_LE(line.size() + (line == splitCrLf(header.subjectValue)[0] ? 9 : 0), 76u) << line;
    }
  }
  // Two three-byte UTF-8 characters make six bytes, which encode to eight base64 characters with
  // no padding.
  EXPECT_EQ(encodeHeaderValue("中文", 9), "=?UTF-8?B?5Lit5paH?=");
}

TEST(MailMessage, BodyIsBase64WithItsCharset) {
  struct Case {
    std::string body;
    const char* charset;
  };
  // The first body is pure ASCII with LF line ends and is labelled us-ascii; the second has UTF-8
  // text and gets utf-8.
  const Case cases[] = {{"plain text\nsecond line", "us-ascii"}, {"中文\r\n用户邮箱：a@b.c", "utf-8"}};
  for (const Case& c : cases) {
    const std::string mail = composeMail(messageWithSubject("s", c.body), 0, "<1@x>");
    EXPECT_NE(mail.find(std::string("\r\nContent-Type: text/plain; charset=") + c.charset + "\r\n"), std::string::npos);
    EXPECT_NE(mail.find("\r\nContent-Transfer-Encoding: base64\r\n"), std::string::npos);
    // The body starts after the first empty line; joining its base64 lines must equal the encoding
    // of the body after toCrLf, so line ends are changed to CR LF before encoding.
    const std::string bodyLines = mail.substr(mail.find("\r\n\r\n") + 4);
    std::string joined;
    for (const std::string& line : splitCrLf(bodyLines)) {
      EXPECT_LE(line.size(), 76u);
      joined += line;
    }
    EXPECT_EQ(joined, base64Encode(toCrLf(c.body)));
  }
  // LF, CR LF and a lone CR each become one CR LF; an existing CR LF is not doubled.
  EXPECT_EQ(toCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
}

TEST(MailMessage, DateAndMessageIdAreWellFormed) {
  // Time 0 is the epoch, written in the RFC 5322 date form with offset +0000.
  EXPECT_EQ(mailDate(0), "Thu, 01 Jan 1970 00:00:00 +0000");
  EXPECT_EQ(mailDate(1717491901), "Tue, 04 Jun 2024 09:05:01 +0000");
  const std::string id = makeMessageId("sender@mail.example.test");
  // Hex digits and dots, then the domain taken from the sender's address, all inside angle
  // brackets.
  EXPECT_TRUE(std::regex_match(id, std::regex(R"(<[0-9a-f.]+@mail\.example\.test>)"))) << id;
  // Two calls in a row must give different ids.
  EXPECT_NE(id, makeMessageId("sender@mail.example.test"));
  // Without an @ in the address, the domain becomes localhost.
  EXPECT_TRUE(makeMessageId("no address").ends_with("@localhost>"));
}

}  // namespace
}  // namespace vlq
