#pragma once
// Decodes SWF ADPCM sound data (2 to 5 bits per code, packets of 4096 sample
// frames, each channel starting from a literal sample and step index).

#include <cstdint>
#include <span>
#include <vector>

namespace vimbel::player {

// At most sampleFrames frames of channels interleaved samples; fewer when the
// data ends early.
std::vector<std::int16_t> decodeAdpcm(std::span<const std::uint8_t> data, int channels,
                                      std::uint32_t sampleFrames);

}  // namespace vimbel::player
