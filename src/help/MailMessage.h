#pragma once
// A plain-text mail as it goes over the wire: header fields that no user
// text can break out of, RFC 2047 encoded words for a non-ASCII subject, and
// a base64 body in UTF-8 (or "us-ascii" when it has nothing else).

#include <ctime>
#include <string>
#include <string_view>

namespace vlq {

struct MailMessage {
  std::string from;  // bare addresses: "name@example.com"
  std::string to;
  std::string subject;  // UTF-8; line breaks in it become blanks
  std::string body;     // UTF-8; any line break style, sent as CR LF
};

// The feedback mail's subject and body from the form's three fields: the
// version in parentheses after the subject; the description, a line break,
// then `mailboxLabel` and the user's address.
std::string feedbackSubject(std::string_view subject, std::string_view version);
std::string feedbackBody(std::string_view description, std::string_view mailboxLabel, std::string_view address);

std::string base64Encode(std::string_view bytes);
// True when every byte is below 0x80.
bool isAscii(std::string_view text);
// Each line break (CR LF, CR or LF) becomes one blank: a header value is one line.
std::string flattenLineBreaks(std::string_view text);
// Each line break (CR LF, CR or LF) becomes CR LF, as the wire wants it.
std::string toCrLf(std::string_view text);

// The value of a header field whose "Name: " takes `nameLength` characters,
// folded into lines of at most 76 characters where it can be: printable ASCII
// as it is, anything else (and blanks at either end, which readers would
// drop) as "=?UTF-8?B?...?=" words that each hold whole characters. Line
// breaks in `text` become blanks first.
std::string encodeHeaderValue(std::string_view text, std::size_t nameLength);

// "Tue, 04 Jun 2024 09:05:01 +0000"
std::string mailDate(std::time_t when);

// The whole message, headers and body, with CR LF line ends.
std::string composeMail(const MailMessage& message, std::time_t date, std::string_view messageId);
// A Message-ID value, "<unique@domain of the sender>".
std::string makeMessageId(std::string_view from);

}  // namespace vlq
