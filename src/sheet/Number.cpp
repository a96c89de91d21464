#include "sheet/Number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vlq {

namespace {
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
// Whether `value` is the double nearest to whole / 1000.
bool writeNumberIsExact(long long whole, double value) { return static_cast<double>(whole) / 1000.0 == value; }

// whole / 1000 in decimal, trailing zeros of the fraction dropped.
std::string formatThousandths(long long whole) {
  char buffer[32];
  char* end = buffer + sizeof buffer;
  char* p = end;
  const bool negative = whole < 0;
  unsigned long long magnitude =
      negative ? 0ull - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
  unsigned fraction = static_cast<unsigned>(magnitude % 1000);
  magnitude /= 1000;
  if (fraction != 0) {
    int digits = 3;
    while (fraction % 10 == 0) fraction /= 10, --digits;
    for (int i = 0; i < digits; ++i, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--p = '-';
  return std::string(p, end);
}

}  // namespace

double readNumber(std::string_view text) {
  // Most cells hold one digit or nothing.
  if (text.size() <= 1) return text.size() == 1 && isDigit(text[0]) ? text[0] - '0' : 0.0;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissa = i;
  // The digits are gathered on the way: up to 15 of them form an exact integer.
  std::size_t digits = 0;
  long long whole = 0;
  int decimals = 0;
  const auto gather = [&](bool fraction) {
    for (; i < text.size() && isDigit(text[i]); ++i) {
      if (++digits <= 15) whole = whole * 10 + (text[i] - '0');
      decimals += fraction;
    }
  };
  gather(false);
  if (i < text.size() && text[i] == '.') {
    ++i;
    gather(true);
  }
  if (digits == 0) return 0.0;
  const bool exponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
  if (digits <= 15 && !exponent) {
    // One division of exact values rounds correctly: the general parser's result.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = static_cast<double>(whole) / kPowers[decimals];
    return negative ? -value : value;
  }
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  double value = 0.0;
  const char* first = text.data() + mantissa;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Same outcome as strtod: overflow saturates, underflow gives zero.
    bool hugeExponent = false;
    for (const char* p = first; p < last; ++p) {
      if (*p == 'e' || *p == 'E') {
        hugeExponent = p + 1 < last && p[1] != '-';
        break;
      }
    }
    value = hugeExponent ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || ptr != last) {
    return 0.0;
  }
  return negative ? -value : value;
}

std::string writeNumber(double value) {
  // Computed cells hold whole numbers or three decimals. Below 1e9 those have at
  // most 12 significant digits, so "%.13g" prints them exactly as below; the
  // general formatter handles everything else.
  const double thousandths = value * 1000.0;
  if (std::fabs(value) < 1e9) {
    const double n = std::nearbyint(thousandths);
    if (n == thousandths || std::fabs(n - thousandths) <= std::fabs(thousandths) * 1e-15) {
      const long long whole = static_cast<long long>(n);
      if (whole != 0 && writeNumberIsExact(whole, value)) return formatThousandths(whole);
    }
  }
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 13);
  if (ec != std::errc()) return "0";
  return std::string(buffer, ptr);
}

double Round3(double x) {
  const double y = std::fabs(x) * 1000.0 + 1e-12;
  const double whole = std::floor(y);
  const double rounded = (whole + (y - whole >= 0.5 ? 1.0 : 0.0)) / 1000.0;
  return x < 0 ? -rounded : rounded;
}

}  // namespace vlq
