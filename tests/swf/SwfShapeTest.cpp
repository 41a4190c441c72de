/*
 * Bit-exact checks of shape output: single shape records, including edges split because they are
 * too long, fill and line styles, the extended style count, a whole DefineShape3 tag, and
 * ShapePen's coordinate handling. Writer cases are compared with bit strings from binary and
 * bitBytes; the ShapePen case inspects the records it appends to a shape.
 */
#include "swf/SwfShape.h"

#include <gtest/gtest.h>

#include "swf/ShapePen.h"
#include "support/SwfBytes.h"
#include "swf/SwfShapeWriter.h"

namespace vimbel {
namespace {

using test::binary;
using test::bitBytes;
using test::bytesOf;
using test::Bytes;
using test::hexBytes;
using test::operator+;

TEST(SwfShapeWriter, Records) {
  struct Case {
    SwfShapeRecord record;
    ShapeIndexBits indexBits;
    std::string bits;
  };
  // After the edge and straight flags, a 4-bit field holds the width minus 2: 0110 is 8 bits,
  // enough for a signed 100.
  const Case cases[] = {
      // Horizontal: general 0, vertical 0, then deltaX alone.
      {SwfStraightEdge{100, 0}, {}, "1 1 0110 0 0" + binary(100, 8)},
      {SwfStraightEdge{0, -5}, {}, "1 1 0010 0 1" + binary(-5, 4)},
      // Zero length: a vertical edge of 0 in the smallest width.
      {SwfStraightEdge{0, 0}, {}, "1 1 0000 0 1 00"},
      {SwfStraightEdge{3, -4}, {}, "1 1 0010 1" + binary(3, 4) + binary(-4, 4)},
      // Too long for one record (17-bit fields): two halves.
      {SwfStraightEdge{100000, 0}, {},
       "1 1 1111 0 0" + binary(50000, 17) + "1 1 1111 0 0" + binary(50000, 17)},
      {SwfCurvedEdge{1, -1, 1, 0}, {}, "1 0 0000 01 11 01 00"},
      {SwfCurvedEdge{20, 0, 0, -300}, {},
       "1 0 1000" + binary(20, 10) + binary(0, 10) + binary(0, 10) + binary(-300, 10)},
      // Also too long: split in halves that meet on the curve and end where it does.
      {SwfCurvedEdge{100000, 0, 0, 100000}, {},
       "1 0 1111" + binary(50000, 17) + binary(0, 17) + binary(25000, 17) + binary(25000, 17) +
           "1 0 1111" + binary(25000, 17) + binary(25000, 17) + binary(0, 17) + binary(50000, 17)},
      {SwfEndShape{}, {}, "000000"},
      // One fill, no line: fill index in 1 bit, line index in none.
      {SwfStyleChange{true, true, false, true, 0, 0, 0, 1, 1}, {1, 0},
       "0 0 1 1 0 1 00001 0 0 1"},
      {SwfStyleChange{true, true, true, false, 0, 0, 2, 3, 1}, {2, 1}, "0 0 1 1 1 0 10 11 1"},
      {SwfStyleChange{false, false, false, true, -200, 7, 0, 0, 0}, {3, 3},
       "0 0 0 0 0 1 01001" + binary(-200, 9) + binary(7, 9)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeShapeRecord(s, c.record, c.indexBits); }),
              bitBytes(c.bits))
        << c.bits;
}

TEST(SwfShapeWriter, FillAndLineStyles) {
  struct Case {
    SwfFillStyle style;
    Bytes bytes;
  };
  const Bytes identity = bytesOf([](SwfStream& s) {
    s.writeBits(0b110010, 6);
    s.writeBits(0x10000, 18);
    s.writeBits(0x10000, 18);
    s.writeBits(0b100001, 6);
    s.writeBits(0, 2);
    s.writeBits(0b00001, 5);
    s.writeBits(0, 2);
  });
  const Case cases[] = {
      {SwfSolidFill{SwfColour(1, 2, 3)}, hexBytes("00 01 02 03 FF")},
      {SwfGradientFill{true, SwfMatrix(), {{0, SwfColour(1, 2, 3)}, {255, SwfColour(4, 5, 6, 7)}}},
       hexBytes("10") + identity + hexBytes("02 00 01 02 03 FF FF 04 05 06 07")},
      {SwfGradientFill{false, SwfMatrix(), {}}, hexBytes("12") + identity + hexBytes("00")},
      {SwfBitmapFill{true, 0x0102, SwfMatrix()}, hexBytes("40 02 01") + identity},
      {SwfBitmapFill{false, 7, SwfMatrix()}, hexBytes("41 07 00") + identity},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeFillStyle(s, c.style); }), c.bytes);
  // The width of 20 twips is written as a 16-bit little-endian value, followed by RGBA.
  EXPECT_EQ(bytesOf([](SwfStream& s) { writeLineStyle(s, {20, SwfColour(9, 8, 7)}); }),
            hexBytes("14 00 09 08 07 FF"));
}

TEST(SwfShapeWriter, StyleArraysOf255OrMoreHaveAnExtendedCount) {
  const std::vector<SwfFillStyle> fills(300, SwfSolidFill{SwfColour(0, 0, 0, 0)});
  const Bytes bytes = bytesOf([&](SwfStream& s) { writeShapeWithStyle(s, fills, {}, {}); });
  ASSERT_EQ(bytes.size(), 3 + 300 * 5 + 1 + 1u);
  // FF marks an extended count, and 0x012C = 300 follows little-endian.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), hexBytes("FF 2C 01"));
  EXPECT_EQ(bytes[3 + 1500], 0);     // no line styles
  // 300 needs 9 unsigned bits, held in the high nibble; with no records this byte ends the output.
  EXPECT_EQ(bytes[3 + 1501], 0x90);  // fillBits 9, lineBits 0
}

TEST(SwfShape, DefineShape3Body) {
  SwfShape shape(1, SwfRect(0, 0, 0, 0));
  EXPECT_EQ(shape.characterId(), 1);
  EXPECT_EQ(shape.addSolidFill(SwfColour(255, 0, 0)), 1);
  EXPECT_EQ(shape.addLineStyle(20, SwfColour(0, 0, 255)), 1);
  EXPECT_EQ(shape.addSolidFill(SwfColour(0, 255, 0)), 2);
  shape.closeStyles();
  // Styles added after closeStyles are refused with index 0.
  EXPECT_EQ(shape.addSolidFill(SwfColour(1, 1, 1)), 0);
  ShapePen pen;
  pen.penStartFill(shape, 0, 0, 1);
  pen.penLineTo(shape, 10, 0);
  shape.addRecord(SwfEndShape{});

  const Bytes body = hexBytes("01 00") + bitBytes("00001 0000") +
                     hexBytes("02 00 FF 00 00 FF 00 00 FF 00 FF 01 14 00 00 00 FF FF") +
                     bitBytes("0010 0001" "001101 00001 0 0 01 1" "11 0011 0 0 01010" "000000");
  ASSERT_EQ(body.size(), 28u);
  // Code 32 * 64 + 28 = 0x081C.
  EXPECT_EQ(bytesOf([&](SwfStream& s) { shape.write(s); }), hexBytes("1C 08") + body);
}

TEST(ShapePen, NegatesYAndAddsTheOrigin) {
  SwfShape shape(1, SwfRect{});
  shape.addSolidFill(SwfColour(0, 0, 0));
  shape.closeStyles();
  ShapePen pen;
  // The shift adds to the origin, making it (110, 60).
  pen.penSetOrigin(100, 50);
  pen.penShiftOrigin(10, 10);
  pen.penStartFill(shape, 5, 5, 0);
  pen.penLineTo(shape, 15, 25);
  pen.penCurveTo(shape, 20, 25, 30, 35);
  pen.penLineToIfMoved(shape, 30, 35);  // already there: nothing added
  pen.penMoveTo(shape, 0, 0, 7);        // the line index is ignored
  pen.penLineToIfMoved(shape, 1, 0);
  // The pen reports its position in its own coordinates, with the origin added and Y not negated.
  EXPECT_EQ(pen.x(), 111);
  EXPECT_EQ(pen.y(), 60);

  const auto& records = shape.records();
  ASSERT_EQ(records.size(), 5u);
  const auto& start = std::get<SwfStyleChange>(records[0]);
  EXPECT_TRUE(start.hasLine && start.hasFill1 && start.hasMove && !start.hasFill0);
  EXPECT_EQ(start.fill1Index, 1);
  EXPECT_EQ(start.lineIndex, 0);
  // 110 + 5, and -(60 + 5).
  EXPECT_EQ(start.moveX, 115);
  EXPECT_EQ(start.moveY, -65);
  const auto& line = std::get<SwfStraightEdge>(records[1]);
  EXPECT_EQ(line.deltaX, 10);
  EXPECT_EQ(line.deltaY, -20);
  const auto& curve = std::get<SwfCurvedEdge>(records[2]);
  EXPECT_EQ(curve.controlDeltaX, 5);
  EXPECT_EQ(curve.controlDeltaY, 0);
  EXPECT_EQ(curve.anchorDeltaX, 10);
  EXPECT_EQ(curve.anchorDeltaY, -10);
  const auto& move = std::get<SwfStyleChange>(records[3]);
  EXPECT_TRUE(move.hasMove && !move.hasLine && !move.hasFill1);
  EXPECT_EQ(move.moveX, 110);
  EXPECT_EQ(move.moveY, -60);
  EXPECT_EQ(std::get<SwfStraightEdge>(records[4]).deltaX, 1);
}

}  // namespace
}  // namespace vimbel
