#include "export/GifDelays.h"

#include <cmath>
#include <cstdint>

namespace vimbel::exporting {

namespace {

// Frame rates are 8.8 fixed point in the file, so time in 1/256 frame units
// is exact in integers.
std::int64_t endHundredths(std::int64_t frames, std::int64_t rate256) { return frames * 100 * 256 / rate256; }

}  // namespace

int gifDelayHundredths(int index, double frameRate) {
  const std::int64_t rate256 = std::max<std::int64_t>(1, std::llround(frameRate * 256.0));
  return static_cast<int>(endHundredths(index + 1, rate256) - endHundredths(index, rate256));
}

}  // namespace vimbel::exporting
