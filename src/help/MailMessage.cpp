/*
 * Turns a MailMessage into the text handed to the SMTP transfer. composeMail flattens line breaks
 * out of every header value, so no user text can start a new field. It passes the subject through
 * encodeHeaderValue, which either folds plain ASCII at blanks or cuts the text into base64 encoded
 * words. The body is converted to CR LF, base64-encoded as a whole and split into 76-character
 * lines. mailDate and makeMessageId supply the two generated headers; the feedback helpers only
 * concatenate.
 */
#include "help/MailMessage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>

namespace vlq {

namespace {

// RFC 2047 asks lines that carry encoded words to stay within 76 characters.
constexpr std::size_t kLineLimit = 76;
// The longest run without a blank that is still sent as it is: a header line
// may not pass 998 characters, and such a run cannot be folded.
constexpr std::size_t kLongestPlainWord = 900;
// The frame adds 12 characters to each encoded word, counted as overhead in encodeWords.
constexpr std::string_view kWordStart = "=?UTF-8?B?";
constexpr std::string_view kWordEnd = "?=";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Printable ASCII and tab pass; control bytes, DEL and every byte from 0x80 up force encoded
// words.
bool isPlainHeaderByte(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t'; }

// Bytes of the UTF-8 character that starts with `lead`; a stray byte counts alone.
std::size_t characterLength(unsigned char lead) {
  // 0xF0..0xF7 lead four bytes, 0xE0..0xEF three, 0xC0..0xDF two; 0xF8 and above, continuation
  // bytes and ASCII count as one.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool needsEncodedWords(std::string_view text) {
  // "=?" could be read back as the start of an encoded word.
  if (text.find("=?") != std::string_view::npos) return true;
  // Readers drop blanks at either end of a plain value.
  if (!text.empty() && (isBlank(text.front()) || isBlank(text.back()))) return true;
  std::size_t run = 0;
  for (const char c : text) {
    if (!isPlainHeaderByte(static_cast<unsigned char>(c))) return true;
    // run counts the non-blank bytes since the last blank, so a single 901-byte word forces
    // encoded words.
    run = isBlank(c) ? 0 : run + 1;
    if (run > kLongestPlainWord) return true;
  }
  return false;
}

// Folds before a blank wherever a line would grow past the limit; unfolding
// (taking out the CR LF) gives the text back exactly.
std::string foldPlain(std::string_view text, std::size_t nameLength) {
  std::string out;
  std::size_t line = nameLength;
  bool lineHasText = false;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && isBlank(text[j])) ++j;
    const bool hasWord = j < text.size();
    while (j < text.size() && !isBlank(text[j])) ++j;
    // A token is a run of blanks and the word after it, or a leading word at the very start.
    const std::string_view token = text.substr(i, j - i);
    // A break goes only before a blank, on a line that already has text, and only when a word
    // follows, so trailing blanks never open an empty folded line.
    if (isBlank(token.front()) && hasWord && lineHasText && line + token.size() > kLineLimit) {
      out += "\r\n";
      // The blank stays as the first character of the continuation line, and its width is counted
      // in the next step.
      line = 0;
    }
    out += token;
    line += token.size();
    lineHasText = lineHasText || hasWord;
    i = j;
  }
  return out;
}

std::string encodeWords(std::string_view text, std::size_t nameLength) {
  constexpr std::size_t overhead = kWordStart.size() + kWordEnd.size();
  std::string out;
  std::size_t used = nameLength;
  std::size_t i = 0;
  while (i < text.size()) {
    // First line after "Subject: " (9): room 76 - 9 - 12 = 55, so maxBytes is 39; on a folded line
    // (used 1) room is 63 and maxBytes 45. Room never drops below 4.
    const std::size_t room = kLineLimit > used + overhead + 4 ? kLineLimit - used - overhead : 4;
    const std::size_t maxBytes = room / 4 * 3;
    std::size_t j = i;
    while (j < text.size()) {
      // The min keeps a character cut short at the end of the text inside the text.
      const std::size_t n = std::min(characterLength(static_cast<unsigned char>(text[j])), text.size() - j);
      // j > i lets a word take at least one character even past maxBytes, so the loop always
      // advances.
      if (j + n - i > maxBytes && j > i) break;
      j += n;
    }
    // Words after the first go on folded lines; readers join adjacent encoded words without the
    // blank between them.
    if (i > 0) out += "\r\n ";
    out += kWordStart;
    out += base64Encode(text.substr(i, j - i));
    out += kWordEnd;
    used = 1;  // the blank that starts a folded line
    i = j;
  }
  return out;
}

}  // namespace

std::string feedbackSubject(std::string_view subject, std::string_view version) {
  std::string text(subject);
  text += " (";
  text += version;
  text += ")";
  return text;
}

std::string feedbackBody(std::string_view description, std::string_view mailboxLabel, std::string_view address) {
  std::string text(description);
  text += "\r\n";
  text += mailboxLabel;
  text += address;
  return text;
}

std::string base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Reserves the exact output size: 4 characters for every 3 bytes or part of 3.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  // One leftover byte gives two characters and "==", two give three characters and "=".
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

namespace {
template <typename OnBreak>
std::string replaceLineBreaks(std::string_view text, OnBreak onBreak) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break; a lone CR or a lone LF is one break each.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      onBreak(out);
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

std::string flattenLineBreaks(std::string_view text) {
  return replaceLineBreaks(text, [](std::string& out) { out += ' '; });
}

std::string toCrLf(std::string_view text) {
  return replaceLineBreaks(text, [](std::string& out) { out += "\r\n"; });
}

std::string encodeHeaderValue(std::string_view text, std::size_t nameLength) {
  const std::string flat = flattenLineBreaks(text);
  // The choice is made on the flattened text, so a break at either end counts as a blank that
  // needs encoding.
  return needsEncodedWords(flat) ? encodeWords(flat, nameLength) : foldPlain(flat, nameLength);
}

std::string mailDate(std::time_t when) {
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm utc{};
  // The time is taken as UTC, which is what the fixed "+0000" zone claims.
  gmtime_r(&when, &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string composeMail(const MailMessage& message, std::time_t date, std::string_view messageId) {
  // The charset check looks at the converted body, and only body bytes decide between "us-ascii"
  // and "utf-8".
  const std::string body = toCrLf(message.body);
  std::string mail;
  mail += "Date: " + mailDate(date) + "\r\n";
  mail += "From: " + flattenLineBreaks(message.from) + "\r\n";
  mail += "To: " + flattenLineBreaks(message.to) + "\r\n";
  // 9 is the length of "Subject: ".
  mail += "Subject: " + encodeHeaderValue(message.subject, 9) + "\r\n";
  mail += "Message-ID: " + flattenLineBreaks(messageId) + "\r\n";
  mail += "MIME-Version: 1.0\r\n";
  mail += std::string("Content-Type: text/plain; charset=") + (isAscii(body) ? "us-ascii" : "utf-8") + "\r\n";
  mail += "Content-Transfer-Encoding: base64\r\n";
  mail += "\r\n";
  const std::string encoded = base64Encode(body);
  // Every line but the last holds 76 characters; an empty body gives no body lines after the blank
  // line.
  for (std::size_t i = 0; i < encoded.size(); i += kLineLimit) {
    mail += encoded.substr(i, kLineLimit);
    mail += "\r\n";
  }
  return mail;
}

std::string makeMessageId(std::string_view from) {
  std::string domain;
  // Only letters, digits, dots and hyphens after the last '@' are kept: "a@b@ex ample.com" gives
  // "example.com"; nothing left gives "localhost".
  if (const std::size_t at = from.rfind('@'); at != std::string_view::npos) {
    for (const char c : from.substr(at + 1)) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-')
        domain += c;
    }
  }
  if (domain.empty()) domain = "localhost";
  std::random_device random;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  char unique[64];
  // Microseconds since the epoch in hex, then two random values of eight hex digits each.
  std::snprintf(unique, sizeof unique, "%llx.%08x%08x",
                static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                random(), random());
  return "<" + std::string(unique) + "@" + domain + ">";
}

}  // namespace vlq
