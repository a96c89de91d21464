#include "sheet/Number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vlq {

namespace {
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissa = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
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

std::string WriteNumber(double value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::general, 13);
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
