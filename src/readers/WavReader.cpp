/*
 * Parses a RIFF WAVE file held in memory into signed 16-bit samples and hands them to encodeAdpcm
 * to build an SwfSound. decodeWav walks the chunks after the RIFF header, keeping the bodies of
 * the last "fmt " and "data" chunks it meets. It then checks the format, trims the data to whole
 * sample frames and widens 8-bit samples. The rate code, stereo flag and frame count of the sound
 * come from the format and the trimmed data.
 */
#include "readers/WavReader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/ByteReader.h"
#include "platform/FileBytes.h"
#include "swf/AdpcmEncoder.h"

namespace vimbel {

namespace {

struct WavFormat {
  int channels = 0;
  std::uint32_t sampleRate = 0;
  int bitsPerSample = 0;
};

bool isId(std::span<const std::uint8_t> id, std::string_view name) {
  return std::string_view(reinterpret_cast<const char*>(id.data()), id.size()) == name;
}

// Reads the fmt fields in file order, keeping channels, rate and bits per sample; a body too short
// to reach the bits-per-sample field gives nothing.
std::optional<WavFormat> readFormat(ByteReader& in) {
  in.u16le();  // format tag
  const auto channels = in.u16le();
  const auto rate = in.u32le();
  in.u32le();  // average bytes per second
  in.u16le();  // block align
  const auto bitsPerSample = in.u16le();
  if (!channels || !rate || !bitsPerSample) return std::nullopt;
  return WavFormat{*channels, *rate, *bitsPerSample};
}

// 5512, 11025, 22050 and 44100 Hz; any other rate is tagged as the lowest.
int rateCode(std::uint32_t sampleRate) {
  // 11025 / 5000 = 2 gives 1, 22050 gives 4 and so 2, 44100 gives 8 and so 3, while 5512 gives 1
  // and 48000 gives 9, both 0.
  switch (sampleRate / 5000) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
  }
}

std::vector<std::int16_t> toSigned16(std::span<const std::uint8_t> data, int bitsPerSample) {
  std::vector<std::int16_t> samples;
  if (bitsPerSample == 8) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0, 255 becomes 32512.
    for (std::uint8_t byte : data) samples.push_back(static_cast<std::int16_t>((byte - 128) * 256));
  } else {
    // 16-bit samples are little-endian; an odd last byte is left out.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
      samples.push_back(static_cast<std::int16_t>(data[i] | (data[i + 1] << 8)));
  }
  return samples;
}

}  // namespace

ReadResult<std::unique_ptr<SwfSound>> decodeWav(SwfCharacterIds& ids, std::span<const std::uint8_t> file, int bits) {
  if (bits < 2 || bits > 5) return {};
  ByteReader in(file);
  const auto riff = in.bytes(4);
  const auto riffSize = in.u32le();
  const auto wave = in.bytes(4);
  if (!riff || !riffSize || !wave || !isId(*riff, "RIFF") || !isId(*wave, "WAVE")) return {};

  // The RIFF size counts from after its own field, so the chunks end 8 bytes later; bytes past
  // that are ignored.
  const std::uint64_t end = std::uint64_t{*riffSize} + 8;
  std::optional<WavFormat> format;
  std::optional<std::span<const std::uint8_t>> data;
  while (in.position() < end) {
    const auto id = in.bytes(4);
    const auto length = in.u32le();
    if (!id || !length) break;
    // A chunk longer than the file holds what the file has.
    const auto body = *in.bytes(std::min<std::size_t>(*length, in.remaining()));
    if (isId(*id, "fmt ")) {
      ByteReader fields(body);
      format = readFormat(fields);
    }
    // A later chunk with the same id replaces an earlier one.
    if (isId(*id, "data")) data = body;
  }
  // Without the format the samples cannot be read; other than one or two
  // channels of 8 or 16 bits is not a sound this program can store.
  if (!format || !data || (format->channels != 1 && format->channels != 2) ||
      (format->bitsPerSample != 8 && format->bitsPerSample != 16))
    return {};

  // A frame is one sample per channel: 16-bit stereo gives 4 bytes, so 10 data bytes hold 2 frames
  // and the last 2 bytes are dropped.
  const std::size_t frameBytes = static_cast<std::size_t>(format->bitsPerSample / 8) * format->channels;
  const std::size_t frames = data->size() / frameBytes;
  const auto samples = toSigned16(data->first(frames * frameBytes), format->bitsPerSample);
  const bool stereo = format->channels == 2;
  return {std::make_unique<SwfSound>(ids.take(), rateCode(format->sampleRate), stereo, static_cast<std::uint32_t>(frames),
                                     encodeAdpcm(samples, stereo, bits)),
          {}};
}

ReadResult<std::unique_ptr<SwfSound>> readWavFile(SwfCharacterIds& ids, const std::filesystem::path& path, int bits) {
  const auto file = readFileBytes(path);
  if (!file) return {};
  return decodeWav(ids, asBytes(*file), bits);
}

}  // namespace vimbel
