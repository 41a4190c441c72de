#pragma once
// SOUNDINFO: how a sound is started (by a button transition here).

#include <cstdint>
#include <optional>

#include "swf/SwfStream.h"

namespace vimbel {

// A point of a sound's volume envelope: at a sample position, the volume of
// each channel.
struct SwfSoundEnvelopePoint {
  std::uint32_t position = 0;
  std::uint16_t left = 0;
  std::uint16_t right = 0;
};

// The optional fields are written when present.
struct SwfSoundInfo {
  bool syncStop = false;        // stop the sound
  bool syncNoMultiple = false;  // do not start while already playing
  std::optional<std::uint32_t> inPoint;
  std::optional<std::uint32_t> outPoint;
  std::optional<std::uint16_t> loopCount;
  std::optional<SwfSoundEnvelopePoint> envelope;  // one point
};

void writeSoundInfo(SwfStream& out, const SwfSoundInfo& info);

}  // namespace vimbel
