/*
 * Bit-level checks of the shared record writers: how bit widths are chosen, colours with and
 * without alpha, RECT, MATRIX and colour transform. Each case is written through bytesOf and
 * compared with a bit string built with binary and packed by bitBytes.
 */
#include "swf/SwfRecordWriter.h"

#include <gtest/gtest.h>

#include "swf/BitCount.h"
#include "support/SwfBytes.h"

namespace vimbel {
namespace {

using test::binary;
using test::bitBytes;
using test::bytesOf;
using test::hexBytes;
using test::operator+;

TEST(BitCount, Widths) {
  // Unsigned widths count value bits only, so zero needs none; signed widths add a sign bit, so
  // 255 takes 9.
  EXPECT_EQ(unsignedBitCount(0), 0);
  EXPECT_EQ(unsignedBitCount(1), 1);
  EXPECT_EQ(unsignedBitCount(3), 2);
  EXPECT_EQ(unsignedBitCount(4), 3);
  EXPECT_EQ(signedBitCount(0), 1);
  EXPECT_EQ(signedBitCount(1), 2);
  EXPECT_EQ(signedBitCount(255), 9);
  EXPECT_EQ(signedBitCount(256), 10);
}

TEST(SwfRecordWriter, Colours) {
  // writeColour writes alpha only when the colour was given one, while writeRgba always writes
  // four bytes and supplies FF.
  EXPECT_EQ(bytesOf([](SwfStream& s) { writeColour(s, SwfColour(1, 2, 3)); }), hexBytes("01 02 03"));
  EXPECT_EQ(bytesOf([](SwfStream& s) { writeColour(s, SwfColour(1, 2, 3, 4)); }),
            hexBytes("01 02 03 04"));
  EXPECT_EQ(bytesOf([](SwfStream& s) { writeRgba(s, SwfColour(1, 2, 3)); }),
            hexBytes("01 02 03 FF"));
}

TEST(SwfRecordWriter, Rects) {
  struct Case {
    SwfRect rect;
    std::string bits;
  };
  // The width field is shared by all four values, so it is set by the widest; an all-zero RECT
  // still uses width 1.
  const Case cases[] = {
      {{0, 0, 0, 0}, "00001 0 0 0 0"},
      // xMin, xMax, yMin, yMax: not the constructor's order.
      {{-1, 2, 3, -4}, "00100" + binary(-1, 4) + binary(3, 4) + binary(2, 4) + binary(-4, 4)},
      {{0, 0, 255, 256}, "01010" + binary(0, 10) + binary(255, 10) + binary(0, 10) + binary(256, 10)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeRect(s, c.rect); }), bitBytes(c.bits)) << c.bits;
}

TEST(SwfRecordWriter, FrameRectOfA550By400Movie) {
  // The header bytes every authoring tool writes for the default stage size.
  EXPECT_EQ(bytesOf([](SwfStream& s) { writeRect(s, SwfRect(0, 0, 11000, 8000), 15); }),
            hexBytes("78 00 05 5F 00 00 0F A0 00"));
}

TEST(SwfRecordWriter, Matrices) {
  struct Case {
    SwfMatrix matrix;
    std::string bits;
  };
  // 1.0 in 16.16 fixed point needs 18 signed bits.
  const std::string one = binary(0x10000, 18);
  const Case cases[] = {
      // Zero rotation is still written: rotateBits 1 and two 1-bit zeros.
      {SwfMatrix(), "1 10010" + one + one + "1 00001 0 0" + "00001 0 0"},
      {SwfMatrix(true, 0x10000, -0x8000, true, 3, -3, 400, -20),
       "1 10010" + one + binary(-0x8000, 18) + "1 00011" + binary(3, 3) + binary(-3, 3) +
           "01010" + binary(400, 10) + binary(-20, 10)},
      {SwfMatrix(false, 0, 0, false, 0, 0, 1, 0), "0 0 00010 01 00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeMatrix(s, c.matrix); }), bitBytes(c.bits)) << c.bits;
}

TEST(SwfRecordWriter, ColourTransforms) {
  struct Case {
    SwfColourTransform transform;
    std::string bits;
  };
  const std::string full = binary(256, 10);
  // The constructor takes the multiply flag, the add flag, four add terms, then four multiply
  // terms; the bits put the add flag first and the multiply terms before the add terms.
  const Case cases[] = {
      // Unchanged colours: multiply terms 256 need 10 bits.
      {SwfColourTransform(), "0 1 1010" + full + full + full + full},
      {SwfColourTransform(true, false, 0, 0, 0, 0, 256, 256, 256, 127),
       "0 1 1010" + full + full + full + binary(127, 10)},
      // The width covers the add terms even when they are not written.
      {SwfColourTransform(true, false, 0, 0, -1000, 0, 1, 1, 1, 1),
       "0 1 1011" + binary(1, 11) + binary(1, 11) + binary(1, 11) + binary(1, 11)},
      {SwfColourTransform(true, true, 1, 2, 3, 4, 5, 6, 7, 8),
       "1 1 0101" + binary(5, 5) + binary(6, 5) + binary(7, 5) + binary(8, 5) + binary(1, 5) +
           binary(2, 5) + binary(3, 5) + binary(4, 5)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bytesOf([&](SwfStream& s) { writeColourTransform(s, c.transform); }), bitBytes(c.bits))
        << c.bits;
}

}  // namespace
}  // namespace vimbel
