/*
 * Checks the number helpers of sheet/Number. readNumber takes the longest numeric prefix of a
 * text, and writeNumber formats a value to thirteen significant digits. Round3 rounds to
 * thousandths, isZero treats tiny magnitudes as zero, and truncated casts to int, clamping values
 * beyond the int range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sheet/Number.h"

namespace vlq {
namespace {

// Leading blanks are skipped, and a dangling exponent or a second point ends the number, so "1e+"
// reads as 1 and "1.2.3" as 1.2. Hex, "inf", "nan" and a full-width digit all read as 0.
TEST(ReadNumber, TakesTheLongestNumericPrefix) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"5", 5},
      {"  7.5", 7.5},
      {"\t3", 3},
      {"5abc", 5},
      {"-2.5x", -2.5},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1e", 1},
      {"1e+", 1},
      {"2E-2", 0.02},
      {"-", 0},
      {".", 0},
      {"1.2.3", 1.2},
      {"0.0", 0},
      {"10", 10},
      {"1,5", 1},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"１", 0},
      {"123456789012345678901", 123456789012345678901.0},
      {"0.1234567890123456789", 0.1234567890123456789},
      {"999999999999999", 999999999999999.0},
      {"1.25e1x", 12.5},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so the long decimal cases need only
  // land next to the literal's value.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Out-of-range exponents do not fail: too large a value gives infinity, and too small a value
// gives zero.
TEST(ReadNumber, OverflowSaturatesAndUnderflowIsZero) {
  EXPECT_TRUE(std::isinf(readNumber("1e999")));
  EXPECT_EQ(readNumber("1e-999"), 0.0);
}

TEST(WriteNumber, UsesThirteenSignificantDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.0, "2"}, {10.002, "10.002"},           {0.016, "0.016"}, {1.5, "1.5"},   {0, "0"},
      {45, "45"}, {1.0 / 3, "0.3333333333333"}, {1e20, "1e+20"},  {-0.4, "-0.4"}, {123456789.125, "123456789.125"},
  };
  for (const auto& c : cases) EXPECT_EQ(writeNumber(c.value), c.text) << c.value;
}

TEST(Round3, RoundsHalfAwayFromZeroWithANudge) {
  const struct {
    double in, out;
  } cases[] = {
      {0.0005, 0.001},
      {1.0005, 1.001},
      {1.0004, 1.0},
      {5.0 / 3, 1.667},
      {2.0, 2.0},
      {-0.0005, -0.001},
      {-1.2344, -1.234},
      {0.1 + 0.2, 0.3},
      {12.0, 12.0},
      // 4.0005 is stored a little below the half, 4000.4999999999995 thousandths:
      // only the nudge carries it up.
      {4.0005, 4.001},
      {-4.0005, -4.001},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round3(c.in), c.out) << c.in;
}

// The edge lies between 1e-7, which counts as zero in either sign, and 1.1e-7, which does not.
TEST(ZeroTolerance, CountsTinyValuesAsZero) {
  EXPECT_TRUE(isZero(0));
  EXPECT_TRUE(isZero(1e-7));
  EXPECT_TRUE(isZero(-1e-7));
  EXPECT_FALSE(isZero(1.1e-7));
}

// Fractions are dropped toward zero first, so 2147483647.5 becomes INT_MAX, while 2147483648.0 and
// infinity are clamped to INT_MAX. NaN gives 0.
TEST(Truncated, CutsTowardZeroAndSaturatesOutsideTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    double in;
    int out;
  } cases[] = {
      {0.0, 0},
      {7.99, 7},
      {-7.99, -7},
      {2147483646.9, kMax - 1},
      {2147483647.5, kMax},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {-2147483648.5, kMin},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
      {1e10, kMax},
      {-1e10, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(truncated(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vlq
