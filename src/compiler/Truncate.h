#pragma once
// Every float-to-integer conversion of the compiler truncates toward zero.
// Values come from movie files too, so out-of-range and NaN inputs are pinned
// instead of being undefined behaviour.

#include <cmath>
#include <limits>

namespace vimbel {

inline int truncToInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<int>::min();
  constexpr double high = std::numeric_limits<int>::max();
  if (value <= low) return std::numeric_limits<int>::min();
  if (value >= high) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// Far longer than any movie can run (an SWF holds at most 65535 frames):
// frame counts are pinned at this either way, so that sums of a few of them
// cannot overflow.
inline constexpr int maxFrameCount = 1 << 24;

inline int pinnedFrames(int frames) {
  return frames > maxFrameCount ? maxFrameCount : frames < -maxFrameCount ? -maxFrameCount : frames;
}

// Seconds to frames at an integer rate: the product in single precision,
// as every time of the model is a 32-bit float.
inline int secondsToFrames(int frameRate, float seconds) {
  return pinnedFrames(truncToInt(static_cast<float>(frameRate) * seconds));
}

}  // namespace vimbel
