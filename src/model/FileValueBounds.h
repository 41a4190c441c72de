#pragma once
// Sizes, positions, percentages and times reach the compiler from movie files,
// where a damaged or hand-made file may hold anything: INT_MAX, a negative
// size, NaN, an infinite time. The compiler takes such values through these
// bounds where it first reads them, so that no product overflows and no NaN or
// infinity reaches an integer. Every value the editors make lies far inside
// them and passes unchanged.
//
// The limits are chosen so that pixels x 20 (twips) x percent stays inside a
// 32-bit integer: 100,000 x 20 x 1,000 = 2,000,000,000.

#include <algorithm>
#include <cmath>

#include "model/SceneRecord.h"

namespace vimbel {

inline constexpr int maxFilePixels = 100000;   // sides, positions and offsets
inline constexpr int maxFilePercent = 1000;    // opacities, gradient centres, shares
inline constexpr float maxFileSeconds = 1.0e6f;  // far beyond the 65,535 frames of an SWF

inline int boundedPixels(int pixels) { return std::clamp(pixels, -maxFilePixels, maxFilePixels); }

inline int boundedPercent(int percent) { return std::clamp(percent, -maxFilePercent, maxFilePercent); }

// A time that is not a finite number (NaN, an infinity) counts as none: such
// a value only comes from a damaged file, and taken at its word it would make
// a movie of 65,535 frames out of nothing.
inline float boundedSeconds(float seconds) {
  if (!std::isfinite(seconds)) return 0.0f;
  return std::clamp(seconds, -maxFileSeconds, maxFileSeconds);
}

// A scene's own time and its transition's, in seconds.
inline float sceneSeconds(const SceneRecord& scene) { return boundedSeconds(scene.duration); }
inline float transitionSeconds(const SceneRecord& scene) { return boundedSeconds(scene.transitionTime); }

}  // namespace vimbel
