#include "swf/SwfStream.h"

#include <gtest/gtest.h>

#include <sstream>

#include "swf/SwfBytes.h"

namespace vimbel {
namespace {

using test::Bytes;
using test::bitBytes;
using test::bytesOf;
using test::hexBytes;
using test::operator+;

std::string asString(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(SwfStream, PacksBitFieldsMostSignificantFirst) {
  const Bytes bytes = bytesOf([](SwfStream& s) {
    s.writeBits(0b101, 3);
    s.writeBits(0x1FF, 9);
    s.writeBits(static_cast<std::uint32_t>(-2), 4);
  });
  EXPECT_EQ(bytes, bitBytes("101 111111111 1110"));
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
  EXPECT_EQ(out.size(), 6u);
  EXPECT_EQ(out.committedCount(), 3u);

  std::ostringstream file;
  ASSERT_TRUE(out.writeToFile(file));
  EXPECT_EQ(file.str(), asString(hexBytes("00 01 AA BB CC 02")));
}

TEST(SwfStream, TagHeaderIsShortUpTo62BodyBytes) {
  struct Case {
    std::size_t bodyLength;
    Bytes header;
  };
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
