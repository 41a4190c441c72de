#include "swf/SwfJpegBitmap.h"

namespace vimbel {

namespace {

constexpr int defineBitsJpeg2 = 21;

}  // namespace

void SwfJpegBitmap::write(SwfStream& out) const {
  writeRecord(out, defineBitsJpeg2, [this](SwfStream& body) {
    body.writeU16(characterId());
    // An empty encoding table ahead of the image, as players expect.
    for (std::uint8_t byte : {0xFF, 0xD9, 0xFF, 0xD8}) body.writeU8(byte);
    body.spliceBlock(data_);
    body.writeU8(0xFF);
    body.writeU8(0xD9);
  });
}

}  // namespace vimbel
