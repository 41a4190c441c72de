/*
 * Makes and encodes DefineBitsLossless2 bitmaps. create packs the RGBA table and index rows into
 * one buffer and deflates it with zlib. It takes an id only after compression succeeds, so a
 * failure leaves the id sequence untouched. write emits the header fields and then the compressed
 * bytes.
 */
#include "swf/SwfLosslessBitmap.h"

#include <zlib.h>

namespace vimbel {

namespace {
constexpr int defineBitsLossless2 = 36;
constexpr int compressionLevel = 6;
}  // namespace

std::unique_ptr<SwfLosslessBitmap> SwfLosslessBitmap::create(SwfCharacterIds& ids, int width, int height,
                                                             std::span<const RgbaEntry> colourTable,
                                                             std::span<const std::uint8_t> pixels) {
  std::vector<std::uint8_t> plain;
  // Four bytes per table entry, then the rows. For example, 16 colours with 8×2 pixels give 64 +
  // 16 = 80 bytes.
  plain.reserve(colourTable.size() * 4 + pixels.size());
  for (const RgbaEntry& entry : colourTable)
    plain.insert(plain.end(), {entry.red, entry.green, entry.blue, entry.alpha});
  plain.insert(plain.end(), pixels.begin(), pixels.end());

  // compressBound sizes the buffer for the worst case; compress2 then sets length to the actual
  // output, which resize keeps.
  uLongf length = compressBound(static_cast<uLong>(plain.size()));
  std::vector<std::uint8_t> compressed(length);
  if (compress2(compressed.data(), &length, plain.data(), static_cast<uLong>(plain.size()),
                compressionLevel) != Z_OK)
    return nullptr;
  compressed.resize(length);
  return std::make_unique<SwfLosslessBitmap>(Key{}, ids.take(), width, height,
                                             static_cast<int>(colourTable.size()),
                                             std::move(compressed));
}

void SwfLosslessBitmap::write(SwfStream& out) const {
  writeRecord(out, defineBitsLossless2, [this](SwfStream& body) {
    body.writeU16(characterId());
    body.writeU8(colourMapped);
    body.writeU16(static_cast<std::uint32_t>(width_));
    body.writeU16(static_cast<std::uint32_t>(height_));
    // The table size is stored minus one, so 256 entries fit the byte as 255.
    body.writeU8(static_cast<std::uint32_t>(colourTableSize_ - 1));
    body.spliceBlock(compressed_);
  });
}

}  // namespace vimbel
