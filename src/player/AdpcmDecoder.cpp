/*
 * Decodes SWF ADPCM into interleaved 16-bit samples. A two-bit header gives the code size, 2 to 5
 * bits. Every 4096th sample frame starts a packet in which each channel reloads a literal 16-bit
 * predictor and a 6-bit step index. The frames between decode one code per channel through
 * decodeCode, which updates that channel's predictor and index. Decoding stops at sampleFrames or
 * when the reader runs dry.
 */
#include "player/AdpcmDecoder.h"

#include <algorithm>
#include <array>

#include "player/SwfBitReader.h"

namespace vimbel::player {
namespace {

constexpr std::array<int, 89> stepSizes = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Step index changes by magnitude, for 2, 3, 4 and 5 bits per code.
const std::array<std::vector<int>, 4> indexChanges = {{
    {-1, 2},
    {-1, -1, 2, 4},
    {-1, -1, -1, -1, 2, 4, 6, 8},
    {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16},
}};

constexpr std::uint32_t framesPerPacket = 4096;

struct ChannelState {
  int predictor = 0;
  int index = 0;
};

// Each magnitude bit, from the highest, adds the current step, which halves after every bit, and
// the leftover step is always added. For example, 4-bit code 5 with step 16 gives 16+4+2 = 22. The
// top bit negates the difference.
std::int16_t decodeCode(ChannelState& state, std::uint32_t code, int bits) {
  const std::uint32_t signBit = 1u << (bits - 1);
  const std::uint32_t magnitude = code & (signBit - 1);
  int step = stepSizes[static_cast<std::size_t>(state.index)];
  int delta = 0;
  for (std::uint32_t mask = signBit >> 1; mask != 0; mask >>= 1) {
    if (magnitude & mask) delta += step;
    step >>= 1;
  }
  delta += step;
  state.predictor = std::clamp(state.predictor + ((code & signBit) ? -delta : delta), -32768, 32767);
  // The row is chosen by code size and indexed by magnitude, which always fits it (4 bits: 0..7
  // into 8 entries); the index stays within the 89 step sizes.
  const auto& changes = indexChanges[static_cast<std::size_t>(bits - 2)];
  state.index = std::clamp(state.index + changes[magnitude], 0, 88);
  return static_cast<std::int16_t>(state.predictor);
}

}  // namespace

std::vector<std::int16_t> decodeAdpcm(std::span<const std::uint8_t> data, int channels,
                                      std::uint32_t sampleFrames) {
  std::vector<std::int16_t> samples;
  if (channels < 1 || channels > 2) return samples;
  SwfBitReader in(data);
  const int bits = static_cast<int>(in.ubits(2)) + 2;
  // Every sample takes at least two bits, which bounds what the data can hold.
  const std::uint64_t possible = static_cast<std::uint64_t>(data.size()) * 4;
  samples.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
      possible, static_cast<std::uint64_t>(sampleFrames) * static_cast<std::uint64_t>(channels))));
  std::array<ChannelState, 2> states{};
  std::uint32_t frame = 0;
  while (frame < sampleFrames) {
    const bool packetStart = frame % framesPerPacket == 0;
    std::array<std::int16_t, 2> decoded{};
    for (int c = 0; c < channels; ++c) {
      ChannelState& state = states[static_cast<std::size_t>(c)];
      if (packetStart) {
        state.predictor = in.sbits(16);
        state.index = static_cast<int>(in.ubits(6));
        state.index = std::min(state.index, 88);
        decoded[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(state.predictor);
      } else {
        decoded[static_cast<std::size_t>(c)] = decodeCode(state, in.ubits(bits), bits);
      }
    }
    // A frame cut short by the end of data is dropped whole, so the output only ever holds
    // complete frames for all channels.
    if (!in.ok()) break;
    samples.insert(samples.end(), decoded.begin(), decoded.begin() + channels);
    ++frame;
  }
  return samples;
}

}  // namespace vimbel::player
