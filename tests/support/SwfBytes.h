#pragma once
// Expected bytes for the SWF writer's tests, spelled as the format lays them
// out: hexadecimal bytes, or bit fields packed most significant bit first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "swf/SwfStream.h"

namespace vimbel::test {

using Bytes = std::vector<std::uint8_t>;

// "3E 03 ff": whitespace-separated hexadecimal bytes.
Bytes hexBytes(std::string_view text);
// "1 10010 0100": bits, spaces ignored, zero-padded to whole bytes.
Bytes bitBytes(std::string_view text);
// The value as `bits` binary digits (two's complement for negative values).
std::string binary(std::int64_t value, int bits);
// Concatenation.
Bytes operator+(Bytes a, const Bytes& b);

// The committed bytes of a stream filled by `fill`.
template <typename Fill>
Bytes bytesOf(Fill&& fill) {
  SwfStream stream;
  fill(stream);
  stream.alignToByte();
  return stream.committedBytes();
}

}  // namespace vimbel::test
