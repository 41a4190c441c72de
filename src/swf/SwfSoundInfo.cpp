/*
 * Writes SOUNDINFO: a flag byte in which each present optional field sets its bit, then the
 * present fields in the order in point, out point, loop count, envelope, the reverse of their flag
 * order.
 */
#include "swf/SwfSoundInfo.h"

namespace vimbel {

void writeSoundInfo(SwfStream& out, const SwfSoundInfo& info) {
  out.writeBits(0, 2);  // reserved
  out.writeBits(info.syncStop ? 1 : 0, 1);
  out.writeBits(info.syncNoMultiple ? 1 : 0, 1);
  out.writeBits(info.envelope ? 1 : 0, 1);
  out.writeBits(info.loopCount ? 1 : 0, 1);
  out.writeBits(info.outPoint ? 1 : 0, 1);
  out.writeBits(info.inPoint ? 1 : 0, 1);
  if (info.inPoint) out.writeU32(*info.inPoint);
  if (info.outPoint) out.writeU32(*info.outPoint);
  if (info.loopCount) out.writeU16(*info.loopCount);
  if (info.envelope) {
    // The envelope holds one point, so its count byte is 1.
    out.writeU8(1);
    out.writeU32(info.envelope->position);
    out.writeU16(info.envelope->left);
    out.writeU16(info.envelope->right);
  }
}

}  // namespace vimbel
