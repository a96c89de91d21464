/*
 * Turns an RgbPicture into the bytes of a BMP file, held in a std::string. put16 and put32 append
 * integers low byte first, and encodeBmp writes both headers and then the padded pixel rows.
 */
#include "help/Bitmap.h"

namespace vlq {

namespace {

void put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string encodeBmp(const RgbPicture& picture) {
  constexpr std::uint32_t kHeaders = 14 + 40;
  const std::uint32_t width = static_cast<std::uint32_t>(picture.width);
  const std::uint32_t height = static_cast<std::uint32_t>(picture.height);
  // Each row is padded to a multiple of 4 bytes. At width 5 that is 15 bytes of pixels, so stride
  // is (15+3)/4*4 = 16, with one byte of padding.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = stride * height;
  std::string out;
  out.reserve(kHeaders + pixelBytes);
  out += "BM";
  put32(out, kHeaders + pixelBytes);
  put32(out, 0);         // reserved
  put32(out, kHeaders);  // where the pixels start
  put32(out, 40);
  put32(out, width);
  put32(out, height);  // positive: the bottom row comes first
  put16(out, 1);       // planes
  put16(out, 24);      // bits a pixel
  put32(out, 0);       // no compression
  put32(out, pixelBytes);
  put32(out, 0);  // no resolution given
  put32(out, 0);
  put32(out, 0);  // no palette
  put32(out, 0);
  // Counts y from height-1 down to 0. Testing y-- > 0 stops the unsigned counter before it wraps.
  for (std::uint32_t y = height; y-- > 0;) {
    const std::uint8_t* row = picture.rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (std::uint32_t x = 0; x < width; ++x) {
      // The source stores red, green, blue; the file wants blue, green, red.
      out += static_cast<char>(row[3 * x + 2]);
      out += static_cast<char>(row[3 * x + 1]);
      out += static_cast<char>(row[3 * x]);
    }
    out.append(stride - width * 3, '\0');
  }
  return out;
}

}  // namespace vlq
