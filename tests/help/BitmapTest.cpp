#include <gtest/gtest.h>

#include "help/Bitmap.h"

namespace vlq {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// A 3 x 2 picture: rows of 9 bytes padded to 12, the bottom row first, each pixel blue, green, red.
TEST(Bitmap, HeadersAndRowsByteByByte) {
  RgbPicture picture;
  picture.width = 3;
  picture.height = 2;
  picture.rgb = {0x10, 0x20, 0x30, 0x11, 0x21, 0x31, 0x12, 0x22, 0x32,   // top row
                 0xA0, 0xB0, 0xC0, 0xA1, 0xB1, 0xC1, 0xA2, 0xB2, 0xC2};  // bottom row
  const std::string bmp = encodeBmp(picture);
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp.substr(0, 14), bytes({'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
  EXPECT_EQ(bmp.substr(14, 40), bytes({40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,
                                       24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0}));
  EXPECT_EQ(bmp.substr(54, 12), bytes({0xC0, 0xB0, 0xA0, 0xC1, 0xB1, 0xA1, 0xC2, 0xB2, 0xA2, 0, 0, 0}));
  EXPECT_EQ(bmp.substr(66, 12), bytes({0x30, 0x20, 0x10, 0x31, 0x21, 0x11, 0x32, 0x22, 0x12, 0, 0, 0}));
}

// Sizes above 255 spread over the little-endian bytes; a row of 4 pixels needs no padding.
TEST(Bitmap, LargeSizesAreLittleEndianAndWholeRowsUnpadded) {
  RgbPicture picture;
  picture.width = 4;
  picture.height = 300;
  picture.rgb.assign(4 * 300 * 3, 0xFF);
  const std::string bmp = encodeBmp(picture);
  const std::uint32_t size = 54 + 12 * 300;
  EXPECT_EQ(bmp.size(), size);
  EXPECT_EQ(bmp.substr(2, 4), bytes({static_cast<int>(size & 0xFF), static_cast<int>(size >> 8), 0, 0}));
  EXPECT_EQ(bmp.substr(22, 4), bytes({300 & 0xFF, 300 >> 8, 0, 0}));
  EXPECT_EQ(bmp.substr(34, 4), bytes({static_cast<int>((12 * 300) & 0xFF), (12 * 300) >> 8, 0, 0}));
}

}  // namespace
}  // namespace vlq
