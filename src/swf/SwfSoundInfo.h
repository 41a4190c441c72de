#pragma once
// SOUNDINFO: how a sound is started (by a button transition here).

#include <cstdint>

#include "swf/SwfStream.h"

namespace vimbel {

struct SwfSoundInfo {
  static constexpr int kSyncNoMultiple = 1;  // do not start while already playing
  static constexpr int kSyncStop = 2;        // stop the sound

  int syncFlags = 0;  // 4 bits: two reserved zero bits, SyncStop, SyncNoMultiple
  bool hasEnvelope = false;
  bool hasLoops = false;
  bool hasOutPoint = false;
  bool hasInPoint = false;
  std::uint32_t inPoint = 0;
  std::uint32_t outPoint = 0;
  std::uint16_t loopCount = 0;
  // One envelope point.
  std::uint32_t envelopePosition = 0;
  std::uint16_t envelopeLeft = 0;
  std::uint16_t envelopeRight = 0;
};

void writeSoundInfo(SwfStream& out, const SwfSoundInfo& info);

}  // namespace vimbel
