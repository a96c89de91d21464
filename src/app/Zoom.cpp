/*
 * Clamps, steps and stores the zoom percent: stepping binary-searches the sorted kZoomSteps, and
 * the stored text is written clamped and read back strictly, falling back to kDefaultZoom.
 */
#include "app/Zoom.h"

#include <algorithm>
#include <charconv>

namespace vlq {

int clampZoom(int percent) { return std::clamp(percent, kMinZoom, kMaxZoom); }

int nextZoom(int current, ZoomDirection direction) {
  if (direction == ZoomDirection::In) {
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
    return next == kZoomSteps.end() ? kMaxZoom : *next;
  }
  // lower_bound finds the first step not below current, so the step before it is strictly smaller:
  // 112 finds 125 and gives 110.
  const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), current);
  return next == kZoomSteps.begin() ? kMinZoom : *(next - 1);
}

std::string zoomSettingText(int percent) { return std::to_string(clampZoom(percent)); }

int parseZoomSetting(const std::string& text) {
  int percent = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, percent);
  // at != end rejects trailing text such as "125%".
  if (error != std::errc() || at != end || percent < kMinZoom || percent > kMaxZoom) return kDefaultZoom;
  return percent;
}

}  // namespace vlq
