// Where the window goes when it is not maximised, and how the settings keep
// that place.

#include <gtest/gtest.h>

#include "app/MainLayout.h"

namespace vlq {
namespace {

TEST(WindowPlaceTest, RememberedPlaceWhenItsFrameFitsElse80PercentCentred) {
  const FrameMargins frame{1, 24, 1, 1};
  const struct {
    const char* name;
    Rect available;
    std::optional<Rect> remembered;
    Rect expected;
  } cases[] = {
      // 80 % of 1366x768 is 1092x614, frame included, centred: 137..1229, 77..691.
      {"nothing remembered", {0, 0, 1366, 768}, std::nullopt, {138, 101, 1090, 589}},
      {"fits", {0, 0, 1366, 768}, Rect{100, 50, 800, 500}, {100, 50, 800, 500}},
      {"frame just on the area", {0, 0, 1366, 768}, Rect{1, 24, 1364, 743}, {1, 24, 1364, 743}},
      {"title bar above the area", {0, 0, 1366, 768}, Rect{100, 10, 800, 500}, {138, 101, 1090, 589}},
      {"from a wider monitor", {0, 0, 1366, 768}, Rect{1500, 100, 1200, 800}, {138, 101, 1090, 589}},
      {"larger than the area", {0, 0, 1366, 768}, Rect{0, 24, 1920, 1000}, {138, 101, 1090, 589}},
      {"too small to use", {0, 0, 1366, 768}, Rect{100, 100, 200, 100}, {138, 101, 1090, 589}},
      // A panel on the left: the area starts at x = 64.
      {"area with an offset", {64, 0, 1856, 1040}, std::nullopt, {251, 128, 1482, 807}},
      {"left of an offset area", {64, 0, 1856, 1040}, Rect{10, 100, 800, 500}, {251, 128, 1482, 807}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(restoredWindowPlace(c.available, c.remembered, frame), c.expected) << c.name;
  }
}

TEST(WindowPlaceTest, SettingsTextReadsBackAndAnythingElseIsNothing) {
  const Rect place{-8, 40, 1024, 700};
  EXPECT_EQ(windowPlaceText(place), "-8,40,1024,700");
  EXPECT_EQ(parseWindowPlace(windowPlaceText(place)), place);
  for (const char* text : {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "1, 2,3,4", "1,2,3,4 "})
    EXPECT_EQ(parseWindowPlace(text), std::nullopt) << text;
}

}  // namespace
}  // namespace vlq
