#pragma once
// An event sound character (DefineSound) with ADPCM-compressed 16-bit
// samples, and its loader from RIFF WAVE files.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "swf/SwfCharacterIds.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfSound : public SwfCharacter {
 public:
  // Rate codes: 0 = 5.5 kHz, 1 = 11 kHz, 2 = 22 kHz, 3 = 44 kHz.
  // `adpcm` is the encoded data; it is spliced into the output, not copied.
  SwfSound(std::uint16_t id, int rateCode, bool isStereo, std::uint32_t sampleCount,
           std::vector<std::uint8_t> adpcm)
      : SwfCharacter(id), rateCode_(rateCode), isStereo_(isStereo), sampleCount_(sampleCount), adpcm_(std::move(adpcm)) {}

  int rateCode() const { return rateCode_; }
  bool isStereo() const { return isStereo_; }
  std::uint32_t sampleCount() const { return sampleCount_; }
  const std::vector<std::uint8_t>& adpcm() const { return adpcm_; }
  void write(SwfStream& out) const override;

 private:
  int rateCode_;
  bool isStereo_;
  std::uint32_t sampleCount_;
  std::vector<std::uint8_t> adpcm_;
};

// The PCM samples of a WAV file (8 or 16 bits, mono or stereo) encoded as an
// ADPCM sound of `bits` (2..5) bits per sample, with the next id of `ids`;
// nothing (and no id taken) when the file cannot be opened or is not a
// readable RIFF WAVE file.
[[nodiscard]] std::unique_ptr<SwfSound> loadWavSound(SwfCharacterIds& ids, const std::filesystem::path& path, int bits);
// The same from the file's bytes.
[[nodiscard]] std::unique_ptr<SwfSound> decodeWavSound(SwfCharacterIds& ids, std::span<const std::uint8_t> file, int bits);

}  // namespace vimbel
