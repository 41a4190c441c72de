#pragma once
// Bit widths of the variable-width fields of SWF records. Every record writer
// derives its widths from the values through these, so no caller counts bits.

#include <cstdint>
#include <initializer_list>

namespace vimbel {

// 0 for 0, otherwise the position of the highest set bit plus one.
int unsignedBitCount(std::uint64_t value);

// Bits of a signed field that holds every value of magnitude up to `magnitude`
// (one more than the unsigned count, for the sign): 0 -> 1, 1 -> 2, 255 -> 9.
int signedBitCount(std::int64_t magnitude);

// The largest absolute value among the given ones.
std::int64_t maxMagnitude(std::initializer_list<std::int64_t> values);

// The value limited to what a signed field of `bits` bits can hold. Fields
// whose width is itself stored in a few bits cannot grow without end, and a
// saturated value draws better than one whose high bits were cut off.
std::int64_t clampToSignedBits(std::int64_t value, int bits);

}  // namespace vimbel
