/*
 * Maps each theme to its colours, measures how far two colours read apart, and carries the menu
 * commands for the theme and the View toggles. ApplyTheme stores the enum's number under "Theme",
 * and ApplyStoredTheme reads that same key back.
 */
#include "app/Themes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Settings.h"
#include "app/Workbench.h"

namespace vlq {

Rgb themeColour(Theme theme) {
  switch (theme) {
    case Theme::Blue:
      return 0x0088FF;
    case Theme::Green:
      return 0x80E000;
    case Theme::Grey:
    case Theme::None:
      break;
  }
  return 0x808080;
}

Rgb themeTint(Theme theme) {
  switch (theme) {
    case Theme::Blue:
      return 0x0088FF;
    case Theme::Green:
      return 0x80E000;
    case Theme::Grey:
    case Theme::None:
      break;
  }
  return 0xC0C0C0;
}

namespace {

// The relative luminance of sRGB colour `c`.
double luminance(Rgb c) {
  // Turns an 8-bit channel into linear light: small values take the straight segment, the rest the
  // 2.4 power curve.
  const auto channel = [](unsigned value) {
    const double s = value / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  // Adding 0.05 to both keeps the ratio finite for black: black on white gives (1 + 0.05) / (0 +
  // 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ApplyTheme(Workbench& bench, Theme theme) {
  bench.setTheme(theme);
  bench.settings().write("Theme", std::to_string(static_cast<int>(theme)));
}

void ApplyStoredTheme(Workbench& bench) {
  const std::string stored = bench.settings().read("Theme");
  // Grey is 3, so a stored Grey and an empty key both give grey; None's "0" matches no branch and
  // changes nothing.
  if (stored.empty() || stored == "3") {
    bench.setTheme(Theme::Grey);
  } else if (stored == "1") {
    bench.setTheme(Theme::Blue);
  } else if (stored == "2") {
    bench.setTheme(Theme::Green);
  }
}

void ToggleToolbar(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  bench.setMenuCheck(&MenuState::showToolbar, !bench.menus.showToolbar);
  bench.setAutosaveInterval("");
}

void ToggleShowChart(Workbench& bench) {
  Workbench::RefreshBatch refresh(bench);
  bench.setMenuCheck(&MenuState::showChart, !bench.menus.showChart);
  bench.chartsVisible = bench.menus.showChart;
  bench.refresh(kRefreshCharts);
}

}  // namespace vlq
