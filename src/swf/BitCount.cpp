/*
 * Computes widths and limits of SWF variable-width fields: unsigned widths come from
 * std::bit_width, and signed widths add one sign bit.
 */
#include "swf/BitCount.h"

#include <algorithm>
#include <bit>

namespace vimbel {

int unsignedBitCount(std::uint64_t value) { return static_cast<int>(std::bit_width(value)); }

int signedBitCount(std::int64_t magnitude) {
  return unsignedBitCount(static_cast<std::uint64_t>(std::max<std::int64_t>(magnitude, 0))) + 1;
}

std::int64_t maxMagnitude(std::initializer_list<std::int64_t> values) {
  std::int64_t result = 0;
  for (std::int64_t value : values) result = std::max(result, value < 0 ? -value : value);
  return result;
}

std::int64_t clampToSignedBits(std::int64_t value, int bits) {
  // For 8 bits the limit is 127, so values clamp to -127..127 and -128 is never given.
  const std::int64_t limit = (std::int64_t{1} << (bits - 1)) - 1;
  return std::clamp(value, -limit, limit);
}

}  // namespace vimbel
