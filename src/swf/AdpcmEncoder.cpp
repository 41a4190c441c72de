/*
 * Encodes signed 16-bit samples as SWF ADPCM into an SwfStream: a 2-bit code-size field, then each
 * frame's channels in turn. Every 4096th frame starts a packet, where each channel's state is
 * reset and its raw sample and 6-bit starting step index are written in place of a code. Other
 * frames go through encodeSample, which turns the gap to the channel's predicted value into a sign
 * bit and magnitude bits and moves the prediction and step index on.
 */
#include "swf/AdpcmEncoder.h"

#include <algorithm>
#include <cstdlib>

#include "swf/SwfStream.h"

namespace vimbel {

namespace {

// The standard ADPCM step sizes.
constexpr std::int32_t adpcmStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Step index changes per code magnitude, for 2, 3, 4 and 5 bits.

constexpr int indexTable2[] = {-1, 2};
constexpr int indexTable3[] = {-1, -1, 2, 4};
constexpr int indexTable4[] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int indexTable5[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};
constexpr std::size_t packetFrames = 4096;
constexpr int lastIndex = 88;
constexpr int lastInitialIndex = 63;  // stored in 6 bits

// The running state of one channel: the predicted value after the last code and the index of the
// current step.
struct Channel {
  std::int32_t predictor = 0;
  int index = 0;
};

// The first step at least as large as the jump to the next sample, so the
// packet starts with a step that can follow it.
int initialIndex(int jump) {
  // Only indices below 63 are tried; a jump larger than all those steps gets 63, and a jump of 0
  // gets index 0.
  for (int j = 0; j < lastInitialIndex; ++j)
    if (adpcmStepTable[j] >= jump) return j;
  return lastInitialIndex;
}

// Builds the magnitude from the top bit down, taking the step and halving it at each bit, then
// adds half the last step to round. With 4 bits, step 16 and difference 20: bit 4 takes 16, bit 2
// is skipped, bit 1 takes 4, so the magnitude is 5, the predictor moves by 16 + 4 + 2 = 22, and
// the index rises by indexTable4[5] = 4.
int encodeSample(Channel& channel, std::int32_t sample, int bits, std::span<const int> indexTable) {
  std::int32_t difference = sample - channel.predictor;
  // The sign is the code's top bit: 8 for 4 bits, 2 for 2 bits.
  const int sign = difference < 0 ? 1 << (bits - 1) : 0;
  if (sign) difference = -difference;
  std::int32_t step = adpcmStepTable[channel.index];
  std::int32_t delta = 0;
  int magnitude = 0;
  for (int bit = 1 << (bits - 2); bit != 0; bit >>= 1) {
    if (difference >= step) {
      magnitude |= bit;
      delta += step;
      difference -= step;
    }
    step >>= 1;
  }
  delta += step;
  channel.predictor = std::clamp(channel.predictor + (sign ? -delta : delta), -32768, 32767);
  // Both stay in range: the predictor in 16 bits, the index within the step table.
  channel.index = std::clamp(channel.index + indexTable[magnitude], 0, lastIndex);
  return sign | magnitude;
}

// Each table has 2^(bits - 1) entries, one per magnitude; any bits outside 2..4 takes the 5-bit
// table.
std::span<const int> indexTableFor(int bits) {
  switch (bits) {
    case 2: return indexTable2;
    case 3: return indexTable3;
    case 4: return indexTable4;
    default: return indexTable5;
  }
}

}  // namespace

std::vector<std::uint8_t> encodeAdpcm(std::span<const std::int16_t> samples, bool stereo, int bits) {
  const std::size_t channels = stereo ? 2 : 1;
  // An unpaired last sample of stereo input is left out.
  const std::size_t frames = samples.size() / channels;
  const auto indexTable = indexTableFor(bits);
  Channel state[2];
  SwfStream out;
  // The stream opens with bits - 2 in two bits, 0 to 3.
  out.writeBits(static_cast<std::uint32_t>(bits - 2), 2);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (std::size_t c = 0; c < channels; ++c) {
      const std::int16_t sample = samples[frame * channels + c];
      if (frame % packetFrames == 0) {
        // The step index comes from the jump to the same channel's next sample; the last frame
        // compares with itself and gets index 0.
        const std::int16_t next = frame + 1 < frames ? samples[(frame + 1) * channels + c] : sample;
        state[c] = {sample, initialIndex(std::abs(next - sample))};
        out.writeBits(static_cast<std::uint16_t>(sample), 16);
        out.writeBits(static_cast<std::uint32_t>(state[c].index), 6);
      } else {
        out.writeBits(static_cast<std::uint32_t>(encodeSample(state[c], sample, bits, indexTable)), bits);
      }
    }
  }
  out.alignToByte();
  return out.committedBytes();
}

}  // namespace vimbel
