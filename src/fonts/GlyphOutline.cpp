/*
 * Converts doubles to 16.16 fixed point, rounding to the nearest 1/65536 and clamping to the
 * 32-bit range.
 */
#include "fonts/GlyphOutline.h"

#include <cmath>
#include <limits>

namespace vimbel {

Fixed16 Fixed16::fromDouble(double value) {
  const double scaled = std::round(value * 65536.0);
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  // NaN fails this comparison and so also clamps to the minimum.
  if (!(scaled >= low)) return {std::numeric_limits<std::int32_t>::min()};
  if (scaled > high) return {std::numeric_limits<std::int32_t>::max()};
  return {static_cast<std::int32_t>(scaled)};
}

}  // namespace vimbel
