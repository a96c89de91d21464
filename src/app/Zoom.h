#pragma once
// How much the main window's drawing is enlarged, in percent of its size at
// start-up, and how the settings keep it.

#include <array>
#include <string>

namespace vlq {

inline constexpr int kMinZoom = 50;
inline constexpr int kMaxZoom = 200;
inline constexpr int kDefaultZoom = 100;
// What Zoom in / Zoom out step through; Fit to window may land between them.
inline constexpr std::array<int, 11> kZoomSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};

// The setting's key; its value is the percent, e.g. "Zoom=125".
inline constexpr const char* kZoomSettingKey = "Zoom";

enum class ZoomDirection { In, Out };

// `percent` held within 50..200.
int clampZoom(int percent);

// The step after `current` in `direction`: the next larger (In) or smaller
// (Out) step, so a value between steps goes to its neighbour that way; the
// last step at either end stays there.
int nextZoom(int current, ZoomDirection direction);

// The setting's value for `percent`, e.g. "125".
std::string zoomSettingText(int percent);
// A stored value: a whole number in 50..200; anything else (empty, not a
// number, out of range) gives 100.
int parseZoomSetting(const std::string& text);

}  // namespace vlq
