#pragma once
// Colours as 0xRRGGBB words, and the few the sheet and labels use by name.

#include <cstdint>

namespace vlq {

using Rgb = std::uint32_t;  // 0xRRGGBB

namespace colour {
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kGrey = 0xECECEC;
constexpr Rgb kGreen = 0x80E000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0088FF;
constexpr Rgb kDarkGrey = 0x606060;
constexpr Rgb kPink = 0xFF80C0;
constexpr Rgb kBlack = 0x000000;
}  // namespace colour

}  // namespace vlq
