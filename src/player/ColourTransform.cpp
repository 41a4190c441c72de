/*
 * Applies and composes per-channel colour transforms over red, green, blue and alpha, each channel
 * having a multiplier in 256ths and an added offset.
 */
#include "player/ColourTransform.h"

#include <algorithm>

namespace vimbel::player {

// True when every term matches a default-constructed transform except possibly the alpha
// multiplier.
bool ColourTransform::isAlphaScaleOnly() const {
  ColourTransform alphaOnly;
  alphaOnly.mult[3] = mult[3];
  return *this == alphaOnly;
}

int ColourTransform::applyToChannel(int channel, int value) const {
  // For example, value 200 with multiplier 128 and add 10 gives 200*128/256+10 = 110; results
  // clamp to 0..255.
  const std::int64_t scaled = static_cast<std::int64_t>(value) * mult[channel] / 256 + add[channel];
  return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, 255));
}

QColor ColourTransform::apply(const QColor& colour) const {
  return QColor(applyToChannel(0, colour.red()), applyToChannel(1, colour.green()),
                applyToChannel(2, colour.blue()), applyToChannel(3, colour.alpha()));
}

// Composes this transform applied first and outer second: the multipliers multiply, and this add
// is scaled by the outer multiplier before the outer add is added.
ColourTransform ColourTransform::then(const ColourTransform& outer) const {
  // Terms are kept within a range that still says "everything" or "nothing",
  // so that deep nesting cannot overflow.
  constexpr std::int64_t limit = 1 << 20;
  ColourTransform combined;
  for (int i = 0; i < 4; ++i) {
    const std::int64_t m = static_cast<std::int64_t>(mult[i]) * outer.mult[i] / 256;
    const std::int64_t a = static_cast<std::int64_t>(add[i]) * outer.mult[i] / 256 + outer.add[i];
    combined.mult[i] = static_cast<std::int32_t>(std::clamp(m, -limit, limit));
    combined.add[i] = static_cast<std::int32_t>(std::clamp(a, -limit, limit));
  }
  return combined;
}

}  // namespace vimbel::player
