/*
 * Builds a DefineShape3 tag record from a shape's styles and outline records. The add methods
 * append styles until closeStyles and return the new list size, which is the style's 1-based
 * index. write puts the character id, the caller's bounds and SHAPEWITHSTYLE straight into the
 * output through writeRecord.
 */
#include "swf/SwfShape.h"

#include <utility>

#include "swf/SwfRecordWriter.h"
#include "swf/SwfShapeWriter.h"

namespace vimbel {

namespace {
constexpr int defineShape3 = 32;
}  // namespace

int SwfShape::addFillStyle(SwfFillStyle style) {
  if (stylesClosed_) return 0;
  fillStyles_.push_back(std::move(style));
  return static_cast<int>(fillStyles_.size());
}

int SwfShape::addSolidFill(const SwfColour& colour) {
  SwfColour rgba = colour;
  // The alpha flag is set so the stored colour matches the RGBA that writeRgba puts out for every
  // DefineShape3 style.
  rgba.hasAlpha = true;
  return addFillStyle(SwfSolidFill{rgba});
}

int SwfShape::addLineStyle(int width, const SwfColour& colour) {
  if (stylesClosed_) return 0;
  SwfColour rgba = colour;
  rgba.hasAlpha = true;
  lineStyles_.push_back({static_cast<std::uint16_t>(width), rgba});
  return static_cast<int>(lineStyles_.size());
}

void SwfShape::write(SwfStream& out) const {
  writeRecord(out, defineShape3, [this](SwfStream& body) {
    body.writeU16(characterId());
    writeRect(body, bounds_);
    writeShapeWithStyle(body, fillStyles_, lineStyles_, records_);
  });
}

}  // namespace vimbel
