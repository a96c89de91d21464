#include <gtest/gtest.h>

#include "app/Themes.h"

namespace vlq {
namespace {

TEST(Contrast, RatioFollowsTheWcagFormula) {
  const struct {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {0x000000, 0xFFFFFF, 21.0},  // the extremes
      {0xFFFFFF, 0x000000, 21.0},  // either order
      {0x777777, 0x777777, 1.0},   // the same colour
      {0x767676, 0xFFFFFF, 4.54},  // the lightest grey fit for text on white
      {0x777777, 0xFFFFFF, 4.48},  // one step lighter is not
      {0xFFFFFF, 0xE2E2E2, 1.30},  // white on the light menu bar
      {0xFF0000, 0xFFFFFF, 4.00},  // pure red on white
      {0x0000FF, 0x000000, 2.44},  // pure blue on black
  };
  for (const auto& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
}

}  // namespace
}  // namespace vlq
