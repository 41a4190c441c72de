#pragma once
// An event sound character (DefineSound) with ADPCM-compressed 16-bit
// samples; readers/WavReader makes one of a RIFF WAVE file.

#include <cstdint>
#include <vector>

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

}  // namespace vimbel
