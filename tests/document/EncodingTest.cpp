#include "document/Encoding.h"

#include <gtest/gtest.h>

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
      {"真假", "\xD5\xE6\xBC\xD9"},                        // GBK characters keep their GBK bytes
      {"客户需求", "\xBF\xCD\xBB\xA7\xD0\xE8\xC7\xF3"},
      {"€", "\xA2\xE3"},
      {"𠀀", "\x95\x32\x82\x36"},                          // outside GBK: four bytes
      {"a😀b", "a\x94\x39\xFC\x36" "b"},
      {"（VLQ）", "\xA3\xA8VLQ\xA3\xA9"},
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(utf8ToGb18030(c.utf8), c.gb18030) << c.utf8;
    EXPECT_EQ(gb18030ToUtf8(c.gb18030), c.utf8) << c.utf8;
  }
}

TEST(Encoding, BadBytesBecomeReplacementCharactersAndTheRestSurvives) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(gb18030ToUtf8("a\x80" "b\xFF" "c"), "a" + fffd + "b" + fffd + "c");
  EXPECT_EQ(gb18030ToUtf8("\xD5\xE6\xD5"), "真" + fffd);          // cut off at the end
  EXPECT_EQ(gb18030ToUtf8("\x81\x20\xBC\xD9"), fffd + " 假");      // a lead byte without its trail
  const std::string longText(100000, '\x80');
  EXPECT_EQ(gb18030ToUtf8(longText + "ok").size(), 3 * longText.size() + 2);
  EXPECT_EQ(utf8ToGb18030("x\xC3(y"), "x\x84\x31\xA4\x37(y");      // bad UTF-8 too
}

}  // namespace
}  // namespace vlq
