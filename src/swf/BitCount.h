#pragma once
// Bit widths of the variable-width fields of SWF records. Every record writer
// derives its widths from the values through these, so no caller counts bits.
// Inline: the writers call them for nearly every field.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace vimbel {

// 0 for 0, otherwise the position of the highest set bit plus one.
inline int unsignedBitCount(std::uint64_t value) { return static_cast<int>(std::bit_width(value)); }

// Bits of a signed field that holds every value of magnitude up to `magnitude`
// (one more than the unsigned count, for the sign): 0 -> 1, 1 -> 2, 255 -> 9.
inline int signedBitCount(std::int64_t magnitude) {
  return unsignedBitCount(static_cast<std::uint64_t>(std::max<std::int64_t>(magnitude, 0))) + 1;
}

// The largest absolute value among the given ones.
inline std::int64_t maxMagnitude(std::initializer_list<std::int64_t> values) {
  std::int64_t result = 0;
  for (std::int64_t value : values) result = std::max(result, value < 0 ? -value : value);
  return result;
}

// The value limited to what a signed field of `bits` bits can hold. Fields
// whose width is itself stored in a few bits cannot grow without end, and a
// saturated value draws better than one whose high bits were cut off.
inline std::int64_t clampToSignedBits(std::int64_t value, int bits) {
  const std::int64_t limit = (std::int64_t{1} << (bits - 1)) - 1;
  return std::clamp(value, -limit, limit);
}

}  // namespace vimbel
