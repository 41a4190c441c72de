/*
 * Tests SwfStream's writer. Bit fields are packed most significant bit first at any offset, and
 * little-endian integers follow pending bits without aligning. The size counts only finished
 * bytes. Blocks spliced by reference move along with appendStream and land in place when the
 * stream is written to a file. Tag headers take the short form for bodies up to 62 bytes and the
 * long form after that.
 */
#include "swf/SwfStream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/SwfBytes.h"

namespace vimbel {
namespace {

using test::Bytes;
using test::binary;
using test::bitBytes;
using test::bytesOf;
using test::hexBytes;
using test::operator+;

std::string asString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(SwfStream, PacksBitFieldsMostSignificantFirst) {
  const Bytes bytes = bytesOf([](SwfStream& s) {
    s.writeBits(0b101, 3);
    s.writeBits(0x1FF, 9);
    // -2 is cut to its low 4 bits, 1110, so wider values are truncated rather than spilling into
    // the next field.
    s.writeBits(static_cast<std::uint32_t>(-2), 4);
  });
  EXPECT_EQ(bytes, bitBytes("101 111111111 1110"));
}

// Every width from 1 to 32 at every start offset within a byte; the trailing 1 shows the field
// never overwrites what follows.
TEST(SwfStream, FieldsOfEveryWidthLandAtEveryBitOffset) {
  const std::uint32_t value = 0xA5C3E1F7;
  for (int offset = 0; offset < 8; ++offset) {
    for (int width = 1; width <= 32; ++width) {
      const Bytes bytes = bytesOf([&](SwfStream& s) {
        s.writeBits(0, offset);
        s.writeBits(value, width);
        s.writeBits(1, 1);  // the bits after the field are its own
      });
      EXPECT_EQ(bytes, bitBytes(std::string(static_cast<std::size_t>(offset), '0') +
                                binary(value, width) + "1"))
          << offset << " " << width;
    }
  }
}

TEST(SwfStream, IntegersAreLittleEndianAndNotAligned) {
  EXPECT_EQ(bytesOf([](SwfStream& s) { s.writeU32(0x01020304); }), hexBytes("04 03 02 01"));
  // After one pending bit a UI16 straddles the bytes; records align themselves.
  EXPECT_EQ(bytesOf([](SwfStream& s) {
              s.writeBits(1, 1);
              s.writeU16(0x00FF);
            }),
            bitBytes("1 11111111 00000000"));
}

TEST(SwfStream, SizeIgnoresPendingBits) {
  SwfStream stream;
  stream.writeU8(7);
  stream.writeBits(1, 3);
  // The three pending bits count only once alignToByte pads them into a byte; the second align
  // adds nothing.
  EXPECT_EQ(stream.size(), 1u);
  stream.alignToByte();
  stream.alignToByte();
  EXPECT_EQ(stream.size(), 2u);
}

TEST(SwfStream, SplicedBlocksTravelByReferenceIntoTheOutput) {
  const Bytes block = hexBytes("AA BB CC");
  SwfStream body;
  body.writeU8(1);
  body.spliceBlock(block);
  body.writeU8(2);
  SwfStream out;
  out.writeBits(0, 4);  // unaligned: the body's bytes are shifted, the block is not
  out.alignToByte();
  out.appendStream(body);
  EXPECT_EQ(body.size(), 2u);  // the splice moved to `out`
  // out holds its padding byte, the body's two bytes and the three spliced bytes: 6 in size, but
  // only 3 committed.
  EXPECT_EQ(out.size(), 6u);
  EXPECT_EQ(out.committedCount(), 3u);

  std::ostringstream file;
  ASSERT_TRUE(out.writeToFile(file));
  EXPECT_EQ(file.str(), asString(hexBytes("00 01 AA BB CC 02")));
}

TEST(SwfStream, TagWrittenInPlaceKeepsItsSplicesInPlace) {
  const Bytes before = hexBytes("A1 A2");
  const Bytes inside = hexBytes("B1 B2 B3");
  SwfStream out;
  out.writeU8(0x11);
  out.spliceBlock(before);  // ends where the tag starts: not part of it
  const std::size_t start = out.beginTag();
  out.writeU8(1);
  out.spliceBlock(inside);
  out.writeBits(1, 1);  // the body's last bits are padded into its length
  // The short header is 12 * 64 + 5 = 773, written as 05 03. The body is 01, the three spliced
  // bytes, and the padded bit as 80.
  out.endTag(12, start);
  EXPECT_EQ(out.size(), 10u);

  std::ostringstream file;
  ASSERT_TRUE(out.writeToFile(file));
  EXPECT_EQ(file.str(), asString(hexBytes("11 A1 A2 05 03 01 B1 B2 B3 80")));
}

TEST(SwfStream, TagHeaderIsShortUpTo62BodyBytes) {
  struct Case {
    std::size_t bodyLength;
    Bytes header;
  };
  // Code and length share a UI16 as code * 64 + length. A length of 63 marks the long form, which
  // is followed by a UI32 length, e.g. 300 as 2C 01 00 00.
  const Case cases[] = {
      {0, hexBytes("00 03")},                  // code 12, length 0
      {62, hexBytes("3E 03")},                 // 12 * 64 + 62
      {63, hexBytes("3F 03 3F 00 00 00")},     // long form from 63 on
      {300, hexBytes("3F 03 2C 01 00 00")},
  };
  for (const Case& c : cases) {
    SwfStream body;
    for (std::size_t i = 0; i < c.bodyLength; ++i) body.writeU8(0x55);
    SwfStream out;
    out.writeTag(12, body);
    const Bytes expected = c.header + Bytes(c.bodyLength, 0x55);
    EXPECT_EQ(out.committedBytes(), expected) << c.bodyLength;
  }
}

}  // namespace
}  // namespace vimbel
