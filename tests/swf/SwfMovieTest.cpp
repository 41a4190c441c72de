/*
 * Byte-level checks of the movie writer: short tag headers and PlaceObject2 bodies, the file
 * header with its frame RECT, frame counting, character ids numbered per movie, and the refusal to
 * write once ids run out. movieBytes writes a movie into a string stream and passes the text to
 * keepOutput before comparing it with bytes built by hexBytes, bitBytes and binary.
 */
#include "swf/SwfMovie.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/TestFiles.h"
#include "support/SwfBytes.h"
#include "swf/SwfDisplayList.h"
#include "swf/SwfFrameTags.h"
#include "swf/SwfShape.h"

namespace vimbel {
namespace {

using test::binary;
using test::bitBytes;
using test::bytesOf;
using test::Bytes;
using test::hexBytes;
using test::operator+;

// Writes to memory so the exact bytes can be compared; a failed writeTo is reported as a test
// failure, but the bytes are still returned.
Bytes movieBytes(const SwfMovie& movie, int width, int height, int rate) {
  std::ostringstream out;
  EXPECT_TRUE(movie.writeTo(out, width, height, rate));
  const std::string text = out.str();
  test::keepOutput("movie.swf", text);
  return {text.begin(), text.end()};
}

TEST(SwfFrameTags, Bodies) {
  // A short tag header is the 16-bit little-endian value code * 64 + length: ShowFrame is 1 * 64 +
  // 0 = 0x0040 and Protect is 24 * 64 = 0x0600.
  EXPECT_EQ(bytesOf([](SwfStream& s) { SwfShowFrame().write(s); }), hexBytes("40 00"));
  EXPECT_EQ(bytesOf([](SwfStream& s) { SwfProtect().write(s); }), hexBytes("00 06"));
  // RGB even when the colour was made with alpha.
  EXPECT_EQ(bytesOf([](SwfStream& s) { SwfSetBackgroundColor(SwfColour(1, 2, 3, 4)).write(s); }),
            hexBytes("43 02 01 02 03"));
  // Code 28 with a 2-byte body gives 28 * 64 + 2 = 0x0702, and the depth follows little-endian.
  EXPECT_EQ(bytesOf([](SwfStream& s) { SwfRemoveObject2(0x0102).write(s); }),
            hexBytes("02 07 02 01"));
}

TEST(SwfDisplayList, PlaceObject2Bodies) {
  // The identity matrix: scale flag and width 18, two 1.0 scales in 16.16, rotate flag with width
  // 1 and two zeros, then translate width 1 and two zeros.
  const Bytes matrix = bytesOf([](SwfStream& s) {
    s.writeBits(0b110010, 6);
    s.writeBits(0x10000, 18);
    s.writeBits(0x10000, 18);
    s.writeBits(0b100001, 6);
    s.writeBits(0, 2);
    s.writeBits(0b00001, 5);
    s.writeBits(0, 2);
  });
  // Colour transform with no add terms, multiply terms in 10 bits, each 256, which is 1.0 in 8.8.
  const Bytes cxform = bitBytes("0 1 1010" + binary(256, 10) + binary(256, 10) + binary(256, 10) +
                                binary(256, 10));
  const SwfMatrix identity;
  const SwfColourTransform unchanged;
  struct Case {
    SwfPlaceObject2 tag;
    Bytes body;
  };
  // The first byte holds the PlaceObject2 flags: 0x01 move, 0x02 character, 0x04 matrix, 0x08
  // colour transform, 0x10 ratio, 0x20 name, 0x40 clip depth; so place is 0x0E, modify 0x0D and
  // mask 0x4D with a clip depth of 0xFFFF.
  const Case cases[] = {
      {SwfPlaceObject2::place(3, 9, identity, unchanged), hexBytes("0E 03 00 09 00") + matrix + cxform},
      // A change of the object at a depth writes no id.
      {SwfPlaceObject2::modify(3, identity, unchanged), hexBytes("0D 03 00") + matrix + cxform},
      {SwfPlaceObject2::mask(3, identity, unchanged), hexBytes("4D 03 00") + matrix + cxform + hexBytes("FF FF")},
      {SwfPlaceObject2(SwfPlaceAction::Place, 1, 2, {}, {}, 0x0304, std::string("ab")),
       hexBytes("32 01 00 02 00 04 03 61 62 00")},
      {SwfPlaceObject2(SwfPlaceAction::Replace, 1, 2, {}, {}), hexBytes("03 01 00 02 00")},
      {SwfPlaceObject2(SwfPlaceAction::Place, 1, 2, {}, {}, std::nullopt, std::nullopt, 3),
       hexBytes("42 01 00 02 00 03 00")},
  };
  for (const Case& c : cases) {
    const Bytes tag = bytesOf([&](SwfStream& s) { c.tag.write(s); });
    ASSERT_EQ(tag.size(), c.body.size() + 2);
    // Every body here is shorter than 63 bytes, so the short header holds the length and its low
    // byte is code 26 * 64 plus the length.
    EXPECT_EQ(tag[0], (26 * 64 + c.body.size()) & 0xFF);
    EXPECT_EQ(Bytes(tag.begin() + 2, tag.end()), c.body);
  }
}

TEST(SwfMovie, EmptyMovieIsHeaderAndEnd) {
  // "FWS", version 4 and file length 23: 8 header bytes, a RECT of 5 + 4 * 15 = 65 bits in 9
  // bytes, rate 12 as 8.8, frame count 0, and the End tag.
  const Bytes expected = hexBytes("46 57 53 04 17 00 00 00") +
                         bitBytes("01111" + binary(0, 15) + binary(6400, 15) + binary(0, 15) +
                                  binary(4800, 15)) +
                         hexBytes("00 0C 00 00 00 00");
  EXPECT_EQ(movieBytes(SwfMovie(), 6400, 4800, 12), expected);
}

TEST(SwfMovie, CountsFramesAndWritesTagsInOrder) {
  SwfMovie movie;
  movie.addTag(std::make_unique<SwfSetBackgroundColor>(SwfColour(255, 255, 255)));
  movie.addTag(std::make_unique<SwfRemoveObject2>(1));
  // Only ShowFrame tags count as frames.
  EXPECT_EQ(movie.frameCount(), 0);
  movie.addTag(std::make_unique<SwfShowFrame>());
  movie.addTag(std::make_unique<SwfShowFrame>());
  EXPECT_EQ(movie.frameCount(), 2);
  const Bytes bytes = movieBytes(movie, 20, 20, 1);
  // Header with a 15-bit frame RECT is 21 bytes; tags 5 + 4 + 2 + 2; End 2.
  ASSERT_EQ(bytes.size(), 21u + 13 + 2);
  // Bytes 17 to 20 are the rate 1.0 in 8.8 (00 01) and the frame count 2 (02 00).
  EXPECT_EQ(Bytes(bytes.begin() + 17, bytes.begin() + 21), hexBytes("00 01 02 00"));
  EXPECT_EQ(Bytes(bytes.begin() + 21, bytes.end()),
            hexBytes("43 02 FF FF FF 02 07 01 00 40 00 40 00 00 00"));
}

TEST(SwfMovie, EachMovieNumbersItsOwnCharacters) {
  // Two movies built side by side: neither takes the other's ids, so the
  // same movie built twice is the same bytes.
  SwfMovie first;
  SwfMovie second;
  for (std::uint16_t expected = 1; expected <= 3; ++expected) {
    for (SwfMovie* movie : {&first, &second}) {
      const std::uint16_t id = movie->characterIds().take();
      EXPECT_EQ(id, expected);
      auto shape = std::make_unique<SwfShape>(id, SwfRect(0, 0, 20, 20));
      shape->closeStyles();
      shape->addRecord(SwfEndShape{});
      movie->addTag(std::move(shape));
      // The id doubles as the depth, so each placement differs.
      movie->addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(id, id, SwfMatrix(), {})));
    }
  }
  EXPECT_EQ(movieBytes(first, 20, 20, 1), movieBytes(second, 20, 20, 1));
}

TEST(SwfMovie, MoreCharactersThanIdsIsAnErrorNotAWrap) {
  test::TempDir dir;
  SwfMovie movie;
  SwfCharacterIds& ids = movie.characterIds();
  // Takes every id below maxCount, leaving 65535 as the last valid one.
  for (std::uint32_t i = 1; i < SwfCharacterIds::maxCount; ++i) ids.take();
  EXPECT_EQ(ids.take(), 65535);
  EXPECT_FALSE(movie.overfull());
  // A file that cannot be written leaves nothing behind.
  EXPECT_FALSE(movie.writeFile(dir / "missing" / "a.swf", 20, 20, 1));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing" / "a.swf"));
  EXPECT_TRUE(movie.writeFile(dir / "full.swf", 20, 20, 1));

  // Once ids are used up, take returns 0 and the movie is marked overfull.
  EXPECT_EQ(ids.take(), 0);  // not 1 again
  EXPECT_EQ(ids.take(), 0);
  EXPECT_TRUE(movie.overfull());
  std::ostringstream out;
  EXPECT_FALSE(movie.writeTo(out, 20, 20, 1));
  EXPECT_TRUE(out.str().empty());
  EXPECT_FALSE(movie.writeFile(dir / "overfull.swf", 20, 20, 1));
  EXPECT_FALSE(std::filesystem::exists(dir / "overfull.swf"));
}

TEST(SwfMovie, LargeFramesGetWiderRectFields) {
  struct Case {
    int width;
    int height;
    int bits;
  };
  // A signed 15-bit field holds at most 16383; 16384 needs 16 bits, and 60000 twips needs 17.
  const Case cases[] = {{16383, 100, 15}, {16384, 100, 16}, {2000 * 20, 3000 * 20, 17}};
  for (const Case& c : cases) {
    const Bytes bytes = movieBytes(SwfMovie(), c.width, c.height, 12);
    // Rounds up to whole bytes: 17 bits gives 5 + 68 = 73 bits, so 10 bytes.
    const int rectBytes = (5 + 4 * c.bits + 7) / 8;
    // 8 bytes of signature, version and length, the RECT, 4 bytes of rate and frame count, and 2
    // for End.
    ASSERT_EQ(bytes.size(), 12u + rectBytes + 2);
    // The files here are small, so the low byte of the length field is the whole size.
    EXPECT_EQ(bytes[4], bytes.size());
    const std::string rect = binary(c.bits, 5) + binary(0, c.bits) + binary(c.width, c.bits) +
                             binary(0, c.bits) + binary(c.height, c.bits);
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 8 + rectBytes), bitBytes(rect)) << c.bits;
  }
}

}  // namespace
}  // namespace vimbel
