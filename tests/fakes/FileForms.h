#pragma once
// Text files as other programs write them.

#include <string>
#include <string_view>

namespace vlq::test {

// UTF-16 text with its byte-order mark in front.
inline std::string Utf16WithMark(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

}  // namespace vlq::test
