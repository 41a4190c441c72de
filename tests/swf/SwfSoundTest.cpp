// The ADPCM encoder against a decoder written here from the published SWF
// ADPCM algorithm, and the WAV reader on files built byte by byte.

#include "swf/SwfSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/ByteReader.h"
#include "readers/WavReader.h"
#include "support/SwfBytes.h"
#include "support/TestFiles.h"
#include "swf/AdpcmEncoder.h"

namespace vimbel {
namespace {

using test::Bytes;

// ---- An independent SWF ADPCM decoder -------------------------------------

const int steps[89] = {
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80,
    88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544,
    598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749,
    3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635,
    13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Index adjustments for code widths 2 to 5 bits, looked up by the code's magnitude bits without
// the sign bit. For 4 bits, magnitude 3 gives -1 and magnitude 5 gives 4.
const std::vector<int> indexChanges[4] = {
    {-1, 2}, {-1, -1, 2, 4}, {-1, -1, -1, -1, 2, 4, 6, 8},
    {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16}};

// Reads fields most significant bit first, the order the encoder's output is checked in.
class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& data) : data_(data) {}
  int read(int n) {
    int value = 0;
    for (int i = 0; i < n; ++i) {
      const std::size_t byte = position_ / 8;
      // Bits past the end read as zero while the position still advances, so bitsUsed can exceed
      // the data's length instead of the read failing.
      const int bit = byte < data_.size() ? (data_[byte] >> (7 - position_ % 8)) & 1 : 0;
      value = (value << 1) | bit;
      ++position_;
    }
    return value;
  }
  std::size_t position() const { return position_; }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t position_ = 0;
};

std::vector<int> decodeAdpcm(const std::vector<std::uint8_t>& data, int channels, std::size_t frames,
                             std::size_t* bitsUsed) {
  BitReader in(data);
  // The stream opens with 2 bits holding the code width minus 2, so 0 to 3 selects 2 to 5 bits.
  const int bits = in.read(2) + 2;
  const auto& changes = indexChanges[bits - 2];
  const int signBit = 1 << (bits - 1);
  std::vector<int> out;
  int predictor[2] = {0, 0};
  int index[2] = {0, 0};
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (int c = 0; c < channels; ++c) {
      // Every 4096th frame, frame 0 included, starts a packet. In it each channel in turn carries
      // a raw 16-bit sample and a 6-bit step index instead of a code; the int16 cast sign-extends
      // the sample.
      if (frame % 4096 == 0) {
        predictor[c] = static_cast<std::int16_t>(in.read(16));
        index[c] = in.read(6);
      } else {
        const int code = in.read(bits);
        int step = steps[index[c]];
        int difference = 0;
        // Each magnitude bit below the sign adds the current step, which halves after every bit,
        // and the step left over is always added. For 4 bits at index 11 (step 21), code 0011
        // gives 10 + 5 + 2 = 17.
        for (int mask = signBit >> 1; mask; mask >>= 1) {
          if (code & mask) difference += step;
          step >>= 1;
        }
        difference += step;
        predictor[c] += (code & signBit) ? -difference : difference;
        // The predictor is clamped to the 16-bit range and the index to the table's 0..88, so
        // large codes cannot run past either.
        predictor[c] = std::max(-32768, std::min(32767, predictor[c]));
        index[c] = std::max(0, std::min(88, index[c] + changes[code & (signBit - 1)]));
      }
      out.push_back(predictor[c]);
    }
  }
  *bitsUsed = in.position();
  return out;
}

// Signal power over error power in decibels. The noise is floored at 1, so an exact decode gives a
// finite value. decoded must be at least as long as signal.
double snrDecibels(const std::vector<std::int16_t>& signal, const std::vector<int>& decoded) {
  double power = 0;
  double noise = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    power += double(signal[i]) * signal[i];
    noise += double(signal[i] - decoded[i]) * (signal[i] - decoded[i]);
  }
  return 10 * std::log10(power / std::max(noise, 1.0));
}

// Two tones per channel, over a little more than two packets.
std::vector<std::int16_t> tones(int channels, std::size_t frames) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      // Time at 22050 Hz. Channel c plays 440 + 220c Hz plus a 1250 Hz tone shared by both; peaks
      // stay under 17000, so the cast fits int16.
      const double t = double(i) / 22050;
      const double value = 12000 * std::sin(2 * std::numbers::pi * (440 + 220 * c) * t) +
                           5000 * std::sin(2 * std::numbers::pi * 1250 * t);
      samples.push_back(static_cast<std::int16_t>(value));
    }
  return samples;
}

TEST(AdpcmEncoder, DecodedSignalFollowsTheInput) {
  // Signal-to-noise floors; measured 21.0, 29.6, 35.9 and 41.9 dB for 2..5
  // bits mono, 20.4, 28.5, 34.8 and 41.1 dB stereo.
  const double floors[] = {18, 26, 32, 38};
  const std::size_t frames = 9000;
  for (int channels = 1; channels <= 2; ++channels)
    for (int bits = 2; bits <= 5; ++bits) {
      const auto signal = tones(channels, frames);
      const auto data = encodeAdpcm(signal, channels == 2, bits);
      std::size_t bitsUsed = 0;
      const auto decoded = decodeAdpcm(data, channels, frames, &bitsUsed);
      // Each packet's first frame costs 22 bits per channel (16 + 6), and every other frame costs
      // bits per channel, after the 2-bit width field. For 9000 mono frames at 2 bits there are 3
      // packets, and 2 + 66 + 8997 * 2 = 18062 bits pad to 2258 bytes.
      const std::size_t packets = (frames + 4095) / 4096;
      EXPECT_EQ(bitsUsed, 2 + packets * channels * 22 + (frames - packets) * channels * bits);
      EXPECT_EQ(data.size(), (bitsUsed + 7) / 8);
      const double snr = snrDecibels(signal, decoded);
      EXPECT_GT(snr, floors[bits - 2]) << channels << " channels, " << bits << " bits";
      std::printf("ADPCM %d bits, %s: SNR %.1f dB\n", bits, channels == 2 ? "stereo" : "mono", snr);
    }
}

TEST(AdpcmEncoder, PacketStartsWithSampleAndStepIndex) {
  // First sample 1000, next 1020: the first step of at least 20 is 21 (index 11).
  // Then 1020 codes as 0 011 (10 + 5 + 2 = 17, index 10), 1040 as 0 101 (19 + 4 + 2).
  const std::vector<std::int16_t> samples = {1000, 1020, 1040};
  const auto data = encodeAdpcm(samples, false, 4);
  // The width field 10 (4 bits), the first sample and its index, then one 4-bit code per later
  // sample: 32 bits in all.
  EXPECT_EQ(data, test::bitBytes("10" + test::binary(1000, 16) + test::binary(11, 6) + "0011 0101"));
}

// ---- WAV files ---------------------------------------------------------------

std::string u16(int v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
// Little-endian, as RIFF stores fields; u16 keeps only the low 16 bits.
std::string u32(std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); }

std::string wavFile(int channels, int rate, int bitsPerSample, const std::string& data,
                    const std::string& extraChunk = "") {
  // A 16-byte PCM fmt chunk (tag 1) with byte rate and block align derived, e.g. 44100 and 2 for
  // 22050 Hz 16-bit mono.
  const std::string fmt = "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
                          u32(rate * channels * bitsPerSample / 8) + u16(channels * bitsPerSample / 8) +
                          u16(bitsPerSample);
  // An extra chunk sits between fmt and data, so the reader has to walk past it to reach the
  // samples.
  const std::string chunks = fmt + extraChunk + "data" + u32(data.size()) + data;
  // The RIFF size counts "WAVE" and the chunks, not the 8-byte RIFF header.
  return "RIFF" + u32(4 + chunks.size()) + "WAVE" + chunks;
}

// Returns nullptr whenever decodeWav yields no sound, so a refusal tests false.
std::unique_ptr<SwfSound> decode(const std::string& file, int bits = 2) {
  SwfCharacterIds ids;
  auto read = decodeWav(ids, asBytes(file), bits);
  return read ? std::move(*read) : nullptr;
}

TEST(WavReader, TheClickSoundExample) {
  SwfCharacterIds ids;
  // 22050 Hz, 16-bit mono, 1000 samples, 2-bit ADPCM: 2 + 22 + 999 * 2 bits.
  std::string data;
  for (int i = 0; i < 1000; ++i) data += u16(static_cast<std::uint16_t>(i * 37 % 2000 - 1000));
  test::TempDir dir;
  test::writeFileBytes(dir / "click.wav", wavFile(1, 22050, 16, data));
  auto read = readWavFile(ids, dir / "click.wav", 2);
  ASSERT_TRUE(read && *read);
  const auto& sound = *read;
  EXPECT_EQ(sound->rateCode(), 2);
  EXPECT_FALSE(sound->isStereo());
  EXPECT_EQ(sound->sampleCount(), 1000u);
  // 2 + 22 + 999 * 2 = 2022 bits, padded to 253 bytes.
  EXPECT_EQ(sound->adpcm().size(), 253u);

  // DefineSound: long header, id, format 1 / rate 2 / 16-bit / mono, count, the data.
  SwfStream out;
  sound->write(out);
  // Only the 6-byte long header, id, flag byte and count are committed; the 253 ADPCM bytes count
  // toward size but travel separately.
  EXPECT_EQ(out.committedCount(), 6u + 2 + 1 + 4);
  EXPECT_EQ(out.size(), 6u + 2 + 1 + 4 + 253);
  // Byte 8 follows header and id: format 1 in the top four bits, rate code 2, the 16-bit flag set,
  // the stereo flag clear.
  EXPECT_EQ(out.committedBytes()[8], 0b0001'1010);
}

TEST(WavReader, FormatsAndRates) {
  struct Case {
    int channels;
    int rate;
    int bitsPerSample;
    std::size_t dataBytes;
    int rateCode;
    std::uint32_t sampleCount;
  };
  // Rate codes 0 to 3 mean 5512, 11025, 22050 and 44100 Hz. sampleCount counts frames, so 400
  // bytes of 16-bit stereo give 100.
  const Case cases[] = {
      {2, 11025, 8, 101, 1, 50},     // 8-bit stereo: frames of two bytes; a stray byte is dropped
      {1, 5512, 8, 10, 0, 10},
      {2, 44100, 16, 400, 3, 100},
      {1, 48000, 16, 20, 0, 10},    // not a SWF rate: tagged as the lowest
      {1, 22050, 16, 0, 2, 0},
  };
  for (const Case& c : cases) {
    const auto sound = decode(wavFile(c.channels, c.rate, c.bitsPerSample, std::string(c.dataBytes, '\x40')));
    ASSERT_TRUE(sound) << c.rate;
    EXPECT_EQ(sound->rateCode(), c.rateCode) << c.rate;
    EXPECT_EQ(sound->isStereo(), c.channels == 2) << c.rate;
    EXPECT_EQ(sound->sampleCount(), c.sampleCount) << c.rate;
  }
}

TEST(WavReader, SkipsOtherChunksAndRefusesNonWaveFiles) {
  // A LIST chunk before data is skipped. The rest are refused: a RIFX header, a form type other
  // than WAVE, three channels, 12-bit samples and an ADPCM width of 6.
  EXPECT_TRUE(decode(wavFile(1, 22050, 16, "abcd", "LIST" + u32(3) + "xyz")));
  EXPECT_FALSE(decode("RIFX" + wavFile(1, 22050, 16, "abcd").substr(4)));
  EXPECT_FALSE(decode(wavFile(1, 22050, 16, "abcd").replace(8, 4, "AVI ")));
  EXPECT_FALSE(decode(wavFile(3, 22050, 16, "abcdef")));
  EXPECT_FALSE(decode(wavFile(1, 22050, 12, "abcdef")));
  EXPECT_FALSE(decode(wavFile(1, 22050, 16, "abcd"), 6));
  // Cut anywhere: refused or read as far as it goes, never past the end.
  const std::string whole = wavFile(2, 22050, 16, std::string(64, '\x11'));
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const auto sound = decode(whole.substr(0, length));
    EXPECT_LE(sound ? sound->sampleCount() : 0, 16u);
  }
}

}  // namespace
}  // namespace vimbel
