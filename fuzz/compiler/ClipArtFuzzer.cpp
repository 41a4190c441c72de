// Clip-art files come from anywhere: reading one into a shape and writing that
// shape must never crash, hang or touch memory out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compiler/images/ClipArtReader.h"
#include "model/ObjectRecord.h"
#include "swf/SwfStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::SwfCharacterIds ids;
  vimbel::ObjectRecord object;
  object.clipArtSetting = size % 2 == 0 ? 1 : 0;
  vimbel::ClipArtStyleState styles;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const int slot = static_cast<int>(size % 5);
  if (auto shape = vimbel::readClipArtBytes(ids, object, bytes, styles, slot, 320, 240)) {
    vimbel::SwfStream out;
    shape->write(out);
  }
  return 0;
}
