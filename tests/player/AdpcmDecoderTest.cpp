/*
 * Encodes test tones with the project's ADPCM encoder and checks that the player's decoder reads
 * them back. It covers mono at every code size, stereo, and a given sample count that exceeds the
 * data.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "player/AdpcmDecoder.h"
#include "swf/AdpcmEncoder.h"

namespace vimbel::player {
namespace {

std::vector<std::int16_t> tone(std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    // A sine of amplitude 8000 advancing 0.05 radians per sample, well inside the 16-bit range.
    samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.05));
  }
  return samples;
}

TEST(AdpcmDecoder, FollowsWhatTheEncoderWroteAtEveryCodeSize) {
  // Longer than one packet, so the second packet's literal sample is read too.
  const auto samples = tone(5000);
  for (int bits = 2; bits <= 5; ++bits) {
    const std::vector<std::uint8_t> data = encodeAdpcm(samples, false, bits);
    // Passes one channel and the exact sample count, so the decoded length must match.
    const auto decoded = decodeAdpcm(data, 1, static_cast<std::uint32_t>(samples.size()));
    ASSERT_EQ(decoded.size(), samples.size()) << bits;
    EXPECT_EQ(decoded[0], samples[0]);
    EXPECT_EQ(decoded[4096], samples[4096]);
    double error = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) error += std::abs(decoded[i] - samples[i]);
    // Two-bit codes follow a tone roughly; five-bit codes closely.
    EXPECT_LT(error / static_cast<double>(samples.size()), bits == 2 ? 1200.0 : 400.0) << bits;
  }
}

TEST(AdpcmDecoder, ReadsStereoFramesLeftThenRight) {
  std::vector<std::int16_t> samples;
  // Interleaved frames: left is the tone and right is minus half of it, so 8000 pairs with -4000.
  for (std::int16_t s : tone(300)) {
    samples.push_back(s);
    samples.push_back(static_cast<std::int16_t>(-s / 2));
  }
  // 300 is the frame count, giving 600 samples across two channels.
  const auto decoded = decodeAdpcm(encodeAdpcm(samples, true, 4), 2, 300);
  ASSERT_EQ(decoded.size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); i += 50) EXPECT_NEAR(decoded[i], samples[i], 600) << i;
}

TEST(AdpcmDecoder, StopsWhereTheDataEndsWhateverTheCountClaims) {
  const std::vector<std::uint8_t> data = encodeAdpcm(tone(100), false, 2);
  // A count of 0xFFFFFFFF must not make the decoder read past the encoded bytes.
  const auto decoded = decodeAdpcm(data, 1, 0xFFFFFFFFu);
  EXPECT_GE(decoded.size(), 100u);
  EXPECT_LE(decoded.size(), 104u);  // padding bits of the last byte may read as codes
  EXPECT_TRUE(decodeAdpcm({}, 1, 1000).empty());
}

}  // namespace
}  // namespace vimbel::player
