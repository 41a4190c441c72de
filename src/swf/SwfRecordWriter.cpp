/*
 * Writes SWF's shared records: colours as whole bytes, and rectangles, matrices and colour
 * transforms as bit-packed signed fields. Each bit-packed group takes one width from its largest
 * magnitude, capped by its width field, and writes that width before its values. Each record then
 * pads to a byte boundary so the next record starts aligned.
 */
#include "swf/SwfRecordWriter.h"

#include <algorithm>

#include "swf/BitCount.h"

namespace vimbel {

namespace {

// Widths stored in a 5-bit field (RECT, MATRIX) and in a 4-bit one (CXFORM).
constexpr int maxFieldBits5 = 31;
constexpr int maxFieldBits4 = 15;

int fieldBits(std::int64_t magnitude, int maxBits) {
  // The smallest signed width for the magnitude, but never more than the width field can hold;
  // writeSigned passes every value through clampToSignedBits at that width.
  return std::min(signedBitCount(magnitude), maxBits);
}

void writeSigned(SwfStream& out, std::int64_t value, int bits) {
  out.writeBits(static_cast<std::uint32_t>(clampToSignedBits(value, bits)), bits);
}

// A pair of signed values with their width in a 5-bit field first.
void writePair(SwfStream& out, std::int32_t a, std::int32_t b) {
  // Both values share one width, taken from the larger of their magnitudes.
  const int bits = fieldBits(maxMagnitude({a, b}), maxFieldBits5);
  out.writeBits(static_cast<std::uint32_t>(bits), 5);
  writeSigned(out, a, bits);
  writeSigned(out, b, bits);
}

}  // namespace

void writeColour(SwfStream& out, const SwfColour& colour) {
  out.writeU8(static_cast<std::uint32_t>(colour.red));
  out.writeU8(static_cast<std::uint32_t>(colour.green));
  out.writeU8(static_cast<std::uint32_t>(colour.blue));
  if (colour.hasAlpha) out.writeU8(static_cast<std::uint32_t>(colour.alpha));
}

// Always four bytes, using the alpha the colour holds even when hasAlpha is false.
void writeRgba(SwfStream& out, const SwfColour& colour) {
  SwfColour withAlpha = colour;
  withAlpha.hasAlpha = true;
  writeColour(out, withAlpha);
}

void writeRect(SwfStream& out, const SwfRect& rect) { writeRect(out, rect, 0); }

void writeRect(SwfStream& out, const SwfRect& rect, int minimumBits) {
  const std::int64_t magnitude = maxMagnitude({rect.xMin, rect.xMax, rect.yMin, rect.yMax});
  // minimumBits can only widen the field; the one-argument overload passes 0, so the width is just
  // what the four values need.
  const int bits = std::max(fieldBits(magnitude, maxFieldBits5), minimumBits);
  out.writeBits(static_cast<std::uint32_t>(bits), 5);
  for (std::int32_t value : {rect.xMin, rect.xMax, rect.yMin, rect.yMax})
    writeSigned(out, value, bits);
  out.alignToByte();
}

void writeMatrix(SwfStream& out, const SwfMatrix& matrix) {
  // Scale and rotate pairs each follow a presence bit and are left out when absent; the
  // translation pair is always written.
  out.writeBits(matrix.hasScale ? 1 : 0, 1);
  if (matrix.hasScale) writePair(out, matrix.scaleX, matrix.scaleY);
  out.writeBits(matrix.hasRotate ? 1 : 0, 1);
  if (matrix.hasRotate) writePair(out, matrix.rotateSkew0, matrix.rotateSkew1);
  writePair(out, matrix.translateX, matrix.translateY);
  out.alignToByte();
}

void writeColourTransform(SwfStream& out, const SwfColourTransform& t) {
  // The width covers all eight terms, whether they are written or not.
  const std::int64_t magnitude =
      std::max(maxMagnitude({t.addRed, t.addGreen, t.addBlue, t.addAlpha}),
               maxMagnitude({t.multRed, t.multGreen, t.multBlue, t.multAlpha}));
  const int bits = fieldBits(magnitude, maxFieldBits4);
  // The add flag comes first, yet the multiply terms are written before the add terms.
  out.writeBits(t.hasAddTerms ? 1 : 0, 1);
  out.writeBits(t.hasMultTerms ? 1 : 0, 1);
  // The width is capped at 15 because this field has only 4 bits.
  out.writeBits(static_cast<std::uint32_t>(bits), 4);
  if (t.hasMultTerms)
    for (int term : {t.multRed, t.multGreen, t.multBlue, t.multAlpha}) writeSigned(out, term, bits);
  if (t.hasAddTerms)
    for (int term : {t.addRed, t.addGreen, t.addBlue, t.addAlpha}) writeSigned(out, term, bits);
  out.alignToByte();
}

}  // namespace vimbel
