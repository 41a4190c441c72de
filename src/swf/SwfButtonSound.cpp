/*
 * Writes DefineButtonSound: the button id, then four sound ids, each followed by its sound info
 * only when the id is non-zero.
 */
#include "swf/SwfButtonSound.h"

namespace vimbel {

namespace {
constexpr int defineButtonSound = 17;
}  // namespace

void SwfButtonSound::write(SwfStream& out) const {
  writeRecord(out, defineButtonSound, [this](SwfStream& body) {
    body.writeU16(buttonId_);
    for (const Entry& entry : entries_) {
      body.writeU16(entry.soundId);
      if (entry.soundId != 0) writeSoundInfo(body, entry.info);
    }
  });
}

}  // namespace vimbel
