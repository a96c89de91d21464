#pragma once
// Reading and writing the numbers that the sheet stores as cell text.
// Locale-independent on purpose: Qt sets the C locale from the environment,
// and a decimal comma must never change what a project file means.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vlq {

// Leading blanks are skipped, then the longest prefix that forms a decimal
// number (optional sign, digits, fraction, exponent) is taken; no number gives 0.
double readNumber(std::string_view text);

// "%.13g": at most 13 significant digits, no trailing zeros.
std::string writeNumber(double value);

// Three decimals, half away from zero, with a 1e-12 nudge so that a half the
// double holds a little low still rounds up: 4.0005 (4000.4999999999995
// thousandths) -> 4.001.
double Round3(double x);

// Every numeric rule treats |x| <= 1e-7 as zero.
constexpr double kZeroTolerance = 1e-7;
inline bool isZero(double x) { return x <= kZeroTolerance && x >= -kZeroTolerance; }

// Conversion of a computed number to a whole number cuts the fraction toward
// zero. Typed text can read as far more than an int holds ("1e10"), where a
// plain cast is undefined: such values saturate, and NaN gives 0.
inline int truncated(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return std::numeric_limits<int>::max();
  if (x <= -2147483649.0) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

}  // namespace vlq
