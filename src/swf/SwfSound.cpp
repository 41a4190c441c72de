/*
 * Writes a DefineSound record: character id, one byte of ADPCM format, rate code, 16-bit and
 * stereo bits, the sample count, then the ADPCM data as a splice, so it is referenced rather than
 * copied.
 */
#include "swf/SwfSound.h"

namespace vimbel {

namespace {
constexpr int defineSound = 14;
constexpr int adpcmFormat = 1;
}  // namespace

void SwfSound::write(SwfStream& out) const {
  writeRecord(out, defineSound, [this](SwfStream& body) {
    body.writeU16(characterId());
    body.writeBits(adpcmFormat, 4);
    body.writeBits(static_cast<std::uint32_t>(rateCode_), 2);
    body.writeBits(1, 1);  // 16-bit samples
    body.writeBits(isStereo_ ? 1 : 0, 1);
    body.writeU32(sampleCount_);
    body.spliceBlock(adpcm_);
  });
}

}  // namespace vimbel
