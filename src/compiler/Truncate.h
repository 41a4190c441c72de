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

// Seconds to frames at an integer rate: the product in single precision,
// as every time of the model is a 32-bit float. Far longer than any movie can
// run (an SWF holds at most 65535 frames), results are pinned at 2^24 either
// way, so that sums of a few frame counts cannot overflow.
inline int secondsToFrames(int frameRate, float seconds) {
  constexpr int limit = 1 << 24;
  const int frames = truncToInt(static_cast<float>(frameRate) * seconds);
  return frames > limit ? limit : frames < -limit ? -limit : frames;
}

}  // namespace vimbel
