#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "document/Encoding.h"

namespace vlq {
namespace {

struct Pair {
  const char* utf8;
  std::string gb18030;
};

TEST(Encoding, ConvertsBothWaysByteForByte) {
  const Pair cases[] = {
      {"", ""},
      {"CI1=5 ;[x]", "CI1=5 ;[x]"},
      {"真假", "\xD5\xE6\xBC\xD9"},  // GBK characters keep their GBK bytes
      {"客户需求", "\xBF\xCD\xBB\xA7\xD0\xE8\xC7\xF3"},
      {"€", "\xA2\xE3"},
      {"𠀀", "\x95\x32\x82\x36"},  // outside GBK: four bytes
      {"a😀b",
       "a\x94\x39\xFC\x36"
       "b"},
      {"（VLQ）", "\xA3\xA8VLQ\xA3\xA9"},
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(utf8ToGb18030(c.utf8), c.gb18030) << c.utf8;
    EXPECT_EQ(gb18030ToUtf8(c.gb18030), c.utf8) << c.utf8;
  }
}

TEST(Encoding, BadBytesBecomeReplacementCharactersAndTheRestSurvives) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(gb18030ToUtf8("a\x80"
                          "b\xFF"
                          "c"),
            "a" + fffd + "b" + fffd + "c");
  EXPECT_EQ(gb18030ToUtf8("\xD5\xE6\xD5"), "真" + fffd);       // cut off at the end
  EXPECT_EQ(gb18030ToUtf8("\x81\x20\xBC\xD9"), fffd + " 假");  // a lead byte without its trail
  const std::string longText(100000, '\x80');
  EXPECT_EQ(gb18030ToUtf8(longText + "ok").size(), 3 * longText.size() + 2);
  EXPECT_EQ(utf8ToGb18030("x\xC3(y"), "x\x84\x31\xA4\x37(y");  // bad UTF-8 too
}

// The characters that glibc's converter cannot write, or reads otherwise than
// GB18030-2022, with the bytes the standard gives them; and neighbours that
// glibc maps right by itself.
TEST(Encoding, PrivateUseCharactersGetTheStandardsBytes) {
  const Pair cases[] = {
      {"\uE78D", "\x84\x31\x82\x36"},  // vertical forms, the first, two that the standard swaps, the last
      {"\uE78E", "\x84\x31\x82\x38"},
      {"\uE78F", "\x84\x31\x82\x37"},
      {"\uE796", "\x84\x31\x83\x35"},
      {"\uE81E", "\x82\x35\x90\x37"},  // private-use ideographs
      {"\uE864", "\x82\x35\x91\x34"},
      {"\uE816", "\xFE\x51"},  // private use on two bytes
      {"\uE855", "\xFE\x91"},
      {"\U00020087", "\x95\x32\x90\x31"},  // glibc writes these on the two bytes above
      {"\U000241FE", "\x96\x35\xB6\x30"},
      {"\uFE10", "\xA6\xD9"},
      {"\u9FB4", "\xFE\x59"},
      {"\uE7C7", "\x81\x35\xF4\x37"},
      {"\u1E3F", "\xA8\xBC"},
      {"a\uE78D真\uE816b\U00020087",
       "a\x84\x31\x82\x36\xD5\xE6\xFE\x51"
       "b\x95\x32\x90\x31"},
      {"剥Q",
       "\xB0\xFE"
       "Q"},  // a trail byte FE and a "Q" are not the code FE51
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(utf8ToGb18030(c.utf8), c.gb18030) << c.utf8;
    EXPECT_EQ(gb18030ToUtf8(c.gb18030), c.utf8) << c.utf8;
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  const int extra = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;  // continuation bytes
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(kLead[extra] | (cp >> (6 * extra)));
  for (int i = extra - 1; i >= 0; --i) out += static_cast<char>(0x80 | ((cp >> (6 * i)) & 0x3F));
}

// Converts `count` items from `first` on, made into text by `item`, in blocks;
// reports each item whose conversion there and back changes it.
void ExpectEachComesBack(std::uint32_t first, std::uint32_t count,
                         const std::function<std::string(std::uint32_t)>& item,
                         const std::function<std::string(const std::string&)>& thereAndBack) {
  constexpr std::uint32_t kBlock = 4096;
  for (std::uint32_t block = first; block < first + count; block += kBlock) {
    const std::uint32_t end = std::min(block + kBlock, first + count);
    std::string text;
    for (std::uint32_t n = block; n < end; ++n) text += item(n);
    if (thereAndBack(text) == text) continue;
    for (std::uint32_t n = block; n < end; ++n)
      if (const std::string one = item(n); thereAndBack(one) != one) ADD_FAILURE() << std::hex << "item " << n;
  }
}

// Nothing typed is lost or changed on disk: every Unicode character reads back as itself.
TEST(Encoding, EveryCharacterComesBack) {
  ExpectEachComesBack(
      0, 0x110000,
      [](std::uint32_t cp) {
        std::string text;
        if (cp < 0xD800 || cp > 0xDFFF) AppendUtf8(text, cp);  // surrogates are no characters
        return text;
      },
      [](const std::string& text) { return gb18030ToUtf8(utf8ToGb18030(text)); });
}

// Every two-byte code and every four-byte code of the standard reads as a
// character that is written back with the same bytes.
TEST(Encoding, EveryCodeIsWrittenBackAsItWasRead) {
  const auto thereAndBack = [](const std::string& bytes) { return utf8ToGb18030(gb18030ToUtf8(bytes)); };
  ExpectEachComesBack(
      0, 126 * 191,
      [](std::uint32_t n) {
        const int trail = 0x40 + static_cast<int>(n % 191);
        if (trail == 0x7F) return std::string();
        return std::string{static_cast<char>(0x81 + n / 191), static_cast<char>(trail)};
      },
      thereAndBack);
  // Four bytes: 0x81..0xFE, 0x30..0x39, 0x81..0xFE, 0x30..0x39, counted from 81308130;
  // the standard uses 39420 of them for the rest of the BMP and, from 90308130 on, 0x100000 for U+10000 onwards.
  const auto fourBytes = [](std::uint32_t n) {
    return std::string{static_cast<char>(0x81 + n / 12600), static_cast<char>(0x30 + n / 1260 % 10),
                       static_cast<char>(0x81 + n / 10 % 126), static_cast<char>(0x30 + n % 10)};
  };
  ExpectEachComesBack(0, 39420, fourBytes, thereAndBack);
  ExpectEachComesBack(15 * 12600, 0x100000, fourBytes, thereAndBack);
}

TEST(Encoding, AByteOrderMarkNamesTheEncoding) {
  using namespace std::string_literals;  // the UTF-16 bytes hold NULs
  const std::string fffd = "\x84\x31\xA4\x37";
  struct Case {
    std::string file, gb18030;
  };
  const Case cases[] = {
      {"[S]\r\n\xD5\xE6"s, "[S]\r\n\xD5\xE6"s},            // no mark: GB18030 as it stands
      {"\xEF\xBB\xBF[S]\r\n真"s, "[S]\r\n\xD5\xE6"s},      // UTF-8
      {"\xFF\xFE[\0\x1F\x77"s, "[\xD5\xE6"s},              // UTF-16 little endian: "[真"
      {"\xFE\xFF\0[\x77\x1F"s, "[\xD5\xE6"s},              // big endian
      {"\xFF\xFE\x40\xD8\x00\xDC"s, "\x95\x32\x82\x36"s},  // a surrogate pair: U+20000
      {"\xFF\xFE\x40\xD8"
       "a\0"s,
       fffd + "a"s},  // half a pair
      {"\xFF\xFE"
       "a\0b"s,
       "a"s + fffd},                                       // an odd byte at the end
      {"\x84\x31\x95\x33\xD5\xE6"s, "\xD5\xE6"s},          // GB18030's own mark
      {"\xEF\xBB\xBF\xEF\xBB\xBF"s, "\x84\x31\x95\x33"s},  // only the first mark counts
      {"\xEF\xBB"s, "\xEF\xBB"s},                          // too short for a mark
  };
  for (const Case& c : cases) EXPECT_EQ(textFileToGb18030(c.file), c.gb18030) << c.file;
}

}  // namespace
}  // namespace vlq
