/*
 * Builds a clone effect's per-piece series: frame delays that grow by an increment scaled by the
 * percentage at each step, and offsets whose step is scaled the same way. Each series holds count
 * entries.
 */
#include "compiler/clones/CloneSchedule.h"

#include <algorithm>

#include "compiler/Truncate.h"

namespace vimbel {

std::vector<int> pieceDelays(int frameRate, float delaySeconds, float percent, int count, bool reverse) {
  std::vector<int> delays;
  const float rate = static_cast<float>(frameRate);
  // At 20 frames per second, a 0.5 s delay and 50 percent give 10, 15 and 17 frames, because the
  // third step of 2.5 truncates to 2.
  float increment = rate * delaySeconds * percent / 100.0f;
  int frames = secondsToFrames(frameRate, delaySeconds);
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      frames = pinnedFrames(frames + pinnedFrames(truncToInt(increment)));
      increment = increment * percent / 100.0f;
    }
    delays.push_back(frames);
  }
  if (reverse) std::reverse(delays.begin(), delays.end());
  return delays;
}

std::vector<float> givenOffsets(float first, float percent, int count) {
  std::vector<float> offsets;
  for (int i = 0; i < count; ++i) {
    if (i == 0) {
      offsets.push_back(first);
    } else if (i == 1) {
      offsets.push_back(first + first * percent / 100.0f);
    } else {
      const float previous = offsets[i - 1], beforeThat = offsets[i - 2];
      offsets.push_back(previous + (previous - beforeThat) * percent / 100.0f);
    }
  }
  return offsets;
}

}  // namespace vimbel
