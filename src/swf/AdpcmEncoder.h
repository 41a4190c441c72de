#pragma once
// The SWF ADPCM encoder: 2 to 5 bits per sample, mono or stereo, in packets
// of 4096 sample frames that each start with the raw sample and step index.

#include <cstdint>
#include <span>
#include <vector>

namespace vimbel {

// `samples` are signed 16-bit, left and right interleaved when stereo. The
// result is the packed bit stream, its last byte padded with zero bits.
// `bits` must be 2..5.
std::vector<std::uint8_t> encodeAdpcm(std::span<const std::int16_t> samples, bool stereo, int bits);

}  // namespace vimbel
