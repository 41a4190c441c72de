/*
 * Encodes SHAPEWITHSTYLE: the fill and line style arrays, the two index widths, then the outline
 * records as one bit stream. writeShapeWithStyle derives the index widths from the style counts
 * and hands them to every writeShapeRecord; style changes use them, while each edge picks its own
 * width from its deltas. Edges whose deltas exceed a 17-bit field are split before encoding:
 * straight ones into equal pieces, curves into halves until each fits. End shape and the end of
 * the records both leave the stream byte-aligned.
 */
#include "swf/SwfShapeWriter.h"

#include <algorithm>
#include <cstdint>

#include "swf/BitCount.h"
#include "swf/Overloaded.h"
#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {

constexpr int solidFill = 0x00;
constexpr int linearGradient = 0x10;
constexpr int radialGradient = 0x12;
constexpr int repeatingBitmap = 0x40;
constexpr int clippedBitmap = 0x41;
constexpr int maxMoveBits = 31;
// An edge stores its width less 2 in 4 bits: 17 bits at most.
constexpr int maxEdgeBits = 17;
// 2^16 - 1 = 65535, the largest magnitude used for one edge delta in a 17-bit signed field.
constexpr std::int64_t maxEdgeDelta = (std::int64_t{1} << (maxEdgeBits - 1)) - 1;
// Counts from 255 on are written as 0xFF and a UI16.
constexpr std::size_t extendedCount = 255;

// The cast keeps the two's complement bits, and writeBits keeps only the low `bits` of them: -3 in
// 4 bits is written as 1101.
void writeSigned(SwfStream& out, std::int64_t value, int bits) {
  out.writeBits(static_cast<std::uint32_t>(value), bits);
}

// Never below 2, because the record stores the width less 2 in an unsigned field.
int edgeBits(std::int64_t magnitude) { return std::max(2, signedBitCount(magnitude)); }

void writeStyleCount(SwfStream& out, std::size_t count) {
  // Counts 0..254 take one byte; 300 styles are written as 0xFF followed by 300 as a UI16.
  if (count < extendedCount) {
    out.writeU8(static_cast<std::uint32_t>(count));
  } else {
    out.writeU8(0xFF);
    out.writeU16(static_cast<std::uint32_t>(count));
  }
}

void writeStyleChange(SwfStream& out, const SwfStyleChange& change, ShapeIndexBits bits) {
  out.writeBits(0, 1);  // not an edge
  out.writeBits(0, 1);  // no new styles
  out.writeBits(change.hasLine ? 1 : 0, 1);
  out.writeBits(change.hasFill1 ? 1 : 0, 1);
  out.writeBits(change.hasFill0 ? 1 : 0, 1);
  out.writeBits(change.hasMove ? 1 : 0, 1);
  if (change.hasMove) {
    // One width for both coordinates, set by the larger magnitude and capped at 31, the most the
    // 5-bit width field holds; the values then pass through clampToSignedBits at that width.
    const int moveBits = std::min(signedBitCount(maxMagnitude({change.moveX, change.moveY})),
                                  maxMoveBits);
    out.writeBits(static_cast<std::uint32_t>(moveBits), 5);
    writeSigned(out, clampToSignedBits(change.moveX, moveBits), moveBits);
    writeSigned(out, clampToSignedBits(change.moveY, moveBits), moveBits);
  }
  // The fields follow in the reverse of the flag order (move, fill0, fill1, line), each index in
  // the width fixed by the shape's style counts.
  if (change.hasFill0) out.writeBits(static_cast<std::uint32_t>(change.fill0Index), bits.fillBits);
  if (change.hasFill1) out.writeBits(static_cast<std::uint32_t>(change.fill1Index), bits.fillBits);
  if (change.hasLine) out.writeBits(static_cast<std::uint32_t>(change.lineIndex), bits.lineBits);
}

void writeStraightEdge(SwfStream& out, std::int64_t dx, std::int64_t dy) {
  const int numBits = edgeBits(maxMagnitude({dx, dy}));
  out.writeBits(1, 1);  // edge
  out.writeBits(1, 1);  // straight
  out.writeBits(static_cast<std::uint32_t>(numBits - 2), 4);
  // A general edge only when both deltas are non-zero; otherwise one flag picks vertical or
  // horizontal and one delta is written, so (0, 40) becomes a vertical edge of 40, and (0, 0) a
  // horizontal edge of 0.
  const bool isGeneral = dx != 0 && dy != 0;
  out.writeBits(isGeneral ? 1 : 0, 1);
  if (isGeneral) {
    writeSigned(out, dx, numBits);
    writeSigned(out, dy, numBits);
    return;
  }
  const bool isVertical = dx == 0;
  out.writeBits(isVertical ? 1 : 0, 1);
  writeSigned(out, isVertical ? dy : dx, numBits);
}

// A long straight edge is cut into equal pieces that each fit one record.
void writeLongStraightEdge(SwfStream& out, std::int64_t dx, std::int64_t dy) {
  // Ceiling of the larger magnitude over 65535. For (200000, 10) that is 4 pieces, whose end
  // points are 50000, 100000, 150000, 200000 in x and 2, 5, 7, 10 in y.
  const std::int64_t pieces = (maxMagnitude({dx, dy}) + maxEdgeDelta - 1) / maxEdgeDelta;
  std::int64_t x = 0;
  std::int64_t y = 0;
  for (std::int64_t i = 1; i <= std::max<std::int64_t>(pieces, 1); ++i) {
    // Each piece is the next cumulative point less the previous one, so rounding never loses a
    // twip: the y deltas 2, 3, 2, 3 sum to exactly 10. A (0, 0) edge gives 0 pieces, and the loop
    // still writes it once.
    const std::int64_t nextX = pieces > 0 ? dx * i / pieces : dx;
    const std::int64_t nextY = pieces > 0 ? dy * i / pieces : dy;
    writeStraightEdge(out, nextX - x, nextY - y);
    x = nextX;
    y = nextY;
  }
}

void writeCurvedEdge(SwfStream& out, std::int64_t cx, std::int64_t cy, std::int64_t ax,
                     std::int64_t ay) {
  if (maxMagnitude({cx, cy, ax, ay}) > maxEdgeDelta) {
    // Split the curve in halves (de Casteljau); the second half ends exactly
    // where the whole curve does.
    const std::int64_t endX = cx + ax;
    const std::int64_t endY = cy + ay;
    const std::int64_t firstControlX = cx / 2;
    const std::int64_t firstControlY = cy / 2;
    // The midpoint at t = 1/2 with the start at 0: for control (100000, 0) and anchor (0, 0), the
    // end is 100000, the first control 50000, the midpoint 75000 and the second control 100000,
    // giving halves (50000, 0, 25000, 0) and (25000, 0, 0, 0). Integer division may move interior
    // points by a twip.
    const std::int64_t midX = (2 * cx + endX) / 4;
    const std::int64_t midY = (2 * cy + endY) / 4;
    const std::int64_t secondControlX = (cx + endX) / 2;
    const std::int64_t secondControlY = (cy + endY) / 2;
    writeCurvedEdge(out, firstControlX, firstControlY, midX - firstControlX, midY - firstControlY);
    writeCurvedEdge(out, secondControlX - midX, secondControlY - midY, endX - secondControlX,
                    endY - secondControlY);
    return;
  }
  // All four fields share one width, taken from the largest of them.
  const int numBits = edgeBits(maxMagnitude({cx, cy, ax, ay}));
  out.writeBits(1, 1);  // edge
  out.writeBits(0, 1);  // curved
  out.writeBits(static_cast<std::uint32_t>(numBits - 2), 4);
  for (std::int64_t delta : {cx, cy, ax, ay}) writeSigned(out, delta, numBits);
}

}  // namespace

void writeFillStyle(SwfStream& out, const SwfFillStyle& style) {
  std::visit(Overloaded{
                 [&out](const SwfSolidFill& fill) {
                   out.writeU8(solidFill);
                   writeRgba(out, fill.colour);
                 },
                 [&out](const SwfGradientFill& fill) {
                   out.writeU8(fill.isLinear ? linearGradient : radialGradient);
                   writeMatrix(out, fill.matrix);
                   // One byte holds the record count ahead of the ratio and RGBA pairs.
                   out.writeU8(static_cast<std::uint32_t>(fill.gradient.size()));
                   for (const SwfGradientRecord& record : fill.gradient) {
                     out.writeU8(static_cast<std::uint32_t>(record.ratio));
                     writeRgba(out, record.colour);
                   }
                 },
                 [&out](const SwfBitmapFill& fill) {
                   out.writeU8(fill.isRepeating ? repeatingBitmap : clippedBitmap);
                   out.writeU16(fill.bitmapId);
                   writeMatrix(out, fill.matrix);
                 },
             },
             style);
}

void writeLineStyle(SwfStream& out, const SwfLineStyle& style) {
  out.writeU16(style.width);
  writeRgba(out, style.colour);
}

void writeShapeRecord(SwfStream& out, const SwfShapeRecord& record, ShapeIndexBits bits) {
  std::visit(Overloaded{
                 [&](const SwfStyleChange& change) { writeStyleChange(out, change, bits); },
                 [&](const SwfStraightEdge& edge) {
                   writeLongStraightEdge(out, edge.deltaX, edge.deltaY);
                 },
                 [&](const SwfCurvedEdge& edge) {
                   writeCurvedEdge(out, edge.controlDeltaX, edge.controlDeltaY, edge.anchorDeltaX,
                                   edge.anchorDeltaY);
                 },
                 [&](const SwfEndShape&) {
                   // A zero edge flag followed by five zero flags marks the end of the shape.
                   out.writeBits(0, 6);
                   out.alignToByte();
                 },
             },
             record);
}

void writeShapeWithStyle(SwfStream& out, const std::vector<SwfFillStyle>& fills,
                         const std::vector<SwfLineStyle>& lines,
                         const std::vector<SwfShapeRecord>& records) {
  writeStyleCount(out, fills.size());
  for (const SwfFillStyle& fill : fills) writeFillStyle(out, fill);
  writeStyleCount(out, lines.size());
  for (const SwfLineStyle& line : lines) writeLineStyle(out, line);
  // The widths follow the style counts, not the largest index used, so every index up to a list's
  // count fits in its width.
  const ShapeIndexBits bits{unsignedBitCount(fills.size()), unsignedBitCount(lines.size())};
  out.writeBits(static_cast<std::uint32_t>(bits.fillBits), 4);
  out.writeBits(static_cast<std::uint32_t>(bits.lineBits), 4);
  for (const SwfShapeRecord& record : records) writeShapeRecord(out, record, bits);
  // Aligns after the records as well, so the stream ends on a byte even when the records hold no
  // SwfEndShape.
  out.alignToByte();
}

}  // namespace vimbel
