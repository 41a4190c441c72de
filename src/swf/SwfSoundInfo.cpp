#include "swf/SwfSoundInfo.h"

namespace vimbel {

void writeSoundInfo(SwfStream& out, const SwfSoundInfo& info) {
  out.writeBits(static_cast<std::uint32_t>(info.syncFlags), 4);
  out.writeBits(info.hasEnvelope ? 1 : 0, 1);
  out.writeBits(info.hasLoops ? 1 : 0, 1);
  out.writeBits(info.hasOutPoint ? 1 : 0, 1);
  out.writeBits(info.hasInPoint ? 1 : 0, 1);
  if (info.hasInPoint) out.writeU32(info.inPoint);
  if (info.hasOutPoint) out.writeU32(info.outPoint);
  if (info.hasLoops) out.writeU16(info.loopCount);
  if (info.hasEnvelope) {
    out.writeU8(1);
    out.writeU32(info.envelopePosition);
    out.writeU16(info.envelopeLeft);
    out.writeU16(info.envelopeRight);
  }
}

}  // namespace vimbel
