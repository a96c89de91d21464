#pragma once
// A picture as plain bytes, and its file form as a 24-bit uncompressed
// Windows bitmap (BMP).

#include <cstdint>
#include <string>
#include <vector>

namespace vlq {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows from the top, three bytes (red, green, blue) a pixel
};

// The 14-byte file header ("BM"), the 40-byte information header (one plane,
// 24 bits a pixel, no compression), then the rows from the bottom up in blue,
// green, red order, each padded with zeros to a multiple of 4 bytes.
std::string encodeBmp(const RgbPicture& picture);

}  // namespace vlq
