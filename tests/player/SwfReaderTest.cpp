/*
 * Checks readSwf and the bitmap decoders. Movies from test::MovieWriter are read back and compared
 * with what was written, and hand-built byte strings probe the header and tag checks and their
 * error texts. decodeLossless2 and decodeJpeg are fed prepared data directly. header gives a
 * minimal uncompressed movie header that withTags extends with raw tag bytes.
 */
#include <gtest/gtest.h>

#include "player/BitmapDecoder.h"
#include "player/SwfReader.h"
#include "player/TestMovies.h"

#include <zlib.h>

namespace vimbel::player {
namespace {

using test::Bytes;

// The smallest movie: header of 320 x 240 pixels at 12 fps, one frame.
Bytes header(std::uint8_t version = 4) {
  // 8 bytes of signature, version and length, 9 of stage rectangle and 4 of frame rate and count
  // make 21, so appended tags start at byte 21, as the error texts below expect.
  return {'F', 'W', 'S', version, 0, 0, 0, 0,
          // RECT nBits 15: 0, 6400, 0, 4800
          0x78, 0x00, 0x05, 0x00, 0x00, 0x0F, 0xA0, 0x00, 0x00,
          0x00, 12, 1, 0};
}

Bytes withTags(Bytes bytes, const Bytes& tags) {
  bytes.insert(bytes.end(), tags.begin(), tags.end());
  return bytes;
}

TEST(SwfReader, ReadsTheStageAndFramesOfAMovieOfTheWriter) {
  test::MovieWriter writer(320, 240, 10);
  writer.background(SwfColour(0, 0, 255));
  const auto red = writer.rectangle(100, 50, SwfColour(255, 0, 0));
  writer.place(1, red, test::translation(20, 30));
  writer.showFrame();
  writer.move(1, test::translation(60, 50));
  writer.showFrame();
  writer.remove(1);
  writer.showFrame();
  const auto movie = writer.read();
  ASSERT_TRUE(movie);
  // Given no version, the writer's movie reads back as version 4.
  EXPECT_EQ(movie->version, 4);
  EXPECT_EQ(movie->stageWidthPixels(), 320);
  EXPECT_EQ(movie->stageHeightPixels(), 240);
  EXPECT_DOUBLE_EQ(movie->frameRate, 10.0);
  ASSERT_EQ(movie->frames.size(), 3u);
  EXPECT_EQ(movie->frames[0].displayTags.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<RemoveObject>(movie->frames[2].displayTags[0]));
  const auto& place = std::get<PlaceObject>(movie->frames[1].displayTags[0]);
  // The second frame's tag moves depth 1 without naming a character. Its dx of 1200 twips is the
  // 60 pixels of the new translation at 20 twips per pixel.
  EXPECT_TRUE(place.move);
  EXPECT_FALSE(place.characterId);
  EXPECT_EQ(place.matrix->dx(), 1200);
  EXPECT_TRUE(std::holds_alternative<Shape>(*movie->character(red)));
}

TEST(SwfReader, AcceptsHeaderVersionsOneToTen) {
  for (std::uint8_t version : {1, 4, 10}) {
    // Each header is followed by a ShowFrame and an End tag.
    const auto result = readSwf(withTags(header(version), {0x40, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(result.movie) << int(version) << ": " << result.error;
  }
}

TEST(SwfReader, SkipsTagsItHasNoUseFor) {
  // DefineText (11) with a 3-byte body, then ShowFrame and End.
  const auto result = readSwf(withTags(header(), {0xC3, 0x02, 1, 2, 3, 0x40, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(result.movie) << result.error;
  EXPECT_EQ(result.movie->frames.size(), 1u);
}

TEST(SwfReader, RefusesMalformedFilesWithAReason) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* error;
  };
  const Bytes fullHeader = header();
  // Twelve bytes end inside the stage rectangle.
  const Bytes shortHeader(fullHeader.begin(), fullHeader.begin() + 12);
  const std::vector<Case> cases = {
      {"empty", {}, "Not an SWF file."},
      {"other signature", withTags({'G', 'I', 'F'}, Bytes(30, 0)), "Not an SWF file."},
      {"compressed", withTags({'C', 'W', 'S', 6}, Bytes(30, 0)), "Compressed SWF files are not supported."},
      {"version 0", header(0), "SWF version 0 is not supported."},
      {"version 11", header(11), "SWF version 11 is not supported."},
      {"header cut short", shortHeader, "The SWF header is cut short."},
      {"tag past the end", withTags(header(), {0x45, 0x00, 1, 2}), "Tag 1 at byte 21 runs past the end of the file."},
      {"long header cut short", withTags(header(), {0x7F, 0x00, 1}), "Tag 1 at byte 21 has a cut-short header."},
      {"action without end byte", withTags(header(), {0x02, 0x03, 0x07, 0x00, 0x00}), ""},
      {"action longer than its tag", withTags(header(), {0x03, 0x03, 0x81, 0x02, 0x00}), "Tag 12 at byte 21 is malformed."},
      {"shape cut short", withTags(header(), {0x04, 0x08, 1, 0, 0x08, 0x00}), "Tag 32 at byte 21 is malformed."},
      {"unknown fill style", withTags(header(), {0x06, 0x08, 1, 0, 0x08, 0x00, 1, 0x33}), "Tag 32 at byte 21 is malformed."},
  };
  for (const Case& c : cases) {
    const auto result = readSwf(c.bytes);
    EXPECT_FALSE(result.movie) << c.name;
    // An empty expected text means any reason will do, but every case must still give one.
    if (*c.error != '\0') {
      EXPECT_EQ(result.error, c.error) << c.name;
    }
    EXPECT_FALSE(result.error.empty()) << c.name;
  }
}

TEST(SwfReader, ReadsEveryActionOfFramesAndButtons) {
  test::MovieWriter writer(100, 100);
  const auto square = writer.rectangle(10, 10, SwfColour(0, 0, 0));
  const auto button = writer.button({{15, square, 1, {}}},
                                    {{SwfButtonTransition::OverDownToOverUp, {test::act::gotoFrame(2), test::act::play()}},
                                     {SwfButtonTransition::IdleToOverUp, {test::act::stop()}}});
  writer.actions({test::act::play(), test::act::stop(), test::act::nextFrame(), test::act::previousFrame(),
                  test::act::gotoFrame(7), test::act::getUrl("http://example.org/", "_blank"),
                  test::act::waitForFrame(3, 2), test::act::setTarget("x"), SwfActionStopSounds{}});
  // This second DoAction tag forms a second list in frame 0, holding an action the reader does not
  // know, which is read as Other.
  writer.tag(std::make_unique<test::RawTag>(12, Bytes{0x0A, 0x00}));  // an action of a later version
  writer.showFrame();
  const auto movie = writer.read();
  ASSERT_TRUE(movie);
  ASSERT_EQ(movie->frames[0].actions.size(), 2u);
  // Joining the first list of nine actions with the one action of the second list gives the ten
  // kinds checked below.
  ActionList actions = movie->frames[0].actions[0];
  actions.push_back(movie->frames[0].actions[1].at(0));
  ASSERT_EQ(actions.size(), 10u);
  const std::vector<ActionKind> kinds = {ActionKind::Play,     ActionKind::Stop,         ActionKind::NextFrame,
                                         ActionKind::PreviousFrame, ActionKind::GotoFrame, ActionKind::GetUrl,
                                         ActionKind::WaitForFrame,  ActionKind::SetTarget, ActionKind::StopSounds,
                                         ActionKind::Other};
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(actions[i].kind, kinds[i]) << i;
  // GotoFrame keeps its frame number, GetUrl its URL and target, and WaitForFrame its frame and
  // skip count.
  EXPECT_EQ(actions[4].frame, 7);
  EXPECT_EQ(actions[5].url, "http://example.org/");
  EXPECT_EQ(actions[5].target, "_blank");
  EXPECT_EQ(actions[6].frame, 3);
  EXPECT_EQ(actions[6].skipCount, 2);

  const auto& read = std::get<Button>(*movie->character(button));
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].states, 15);
  ASSERT_EQ(read.conditions.size(), 2u);
  // Conditions come back in the order written, each with its transition flags and its actions.
  EXPECT_EQ(read.conditions[0].flags, 0x08);
  EXPECT_EQ(read.conditions[1].flags, 0x01);
  EXPECT_EQ(read.conditions[0].actions.size(), 2u);
  EXPECT_EQ(read.conditions[1].actions[0].kind, ActionKind::Stop);
}

TEST(SwfReader, ChainsEdgesOfBothFillSidesIntoContoursFilledEvenOdd) {
  // A 10 x 10 pixel square drawn counter-clockwise with fill 0 on its left,
  // then a second square inside it with the same fill: a hole.
  test::MovieWriter writer(100, 100);
  // The bounds are 200 twips square, the 10 pixels of the comment; all coordinates below are in
  // twips.
  auto shape = std::make_unique<SwfShape>(writer.characterIds().take(), SwfRect(0, 0, 200, 200));
  shape->addSolidFill(SwfColour(0, 0, 0, 255));
  shape->closeStyles();
  SwfStyleChange start;
  start.hasMove = start.hasFill0 = true;
  start.fill0Index = 1;
  shape->addRecord(start);
  // Edges out of order: the chaining must not rely on drawing order.
  shape->addRecord(SwfStraightEdge{0, 200});
  shape->addRecord(SwfStraightEdge{200, 0});
  SwfStyleChange jump;
  jump.hasMove = true;
  jump.moveX = jump.moveY = 200;
  // The first piece runs from (0, 0) down and then right to (200, 200). The jump starts the second
  // piece there, which goes up and back left to (0, 0), closing the outer square.
  shape->addRecord(jump);
  shape->addRecord(SwfStraightEdge{0, -200});
  shape->addRecord(SwfStraightEdge{-200, 0});
  SwfStyleChange inner;
  // Setting fill1 instead of fill0 puts the same fill on the other side of the inner square's
  // edges, so the reader has to chain both sides into one fill.
  inner.hasMove = inner.hasFill1 = inner.hasFill0 = true;
  inner.fill0Index = 0;
  inner.fill1Index = 1;
  inner.moveX = inner.moveY = 50;
  shape->addRecord(inner);
  for (auto edge : {SwfStraightEdge{100, 0}, SwfStraightEdge{0, 100}, SwfStraightEdge{-100, 0},
                    SwfStraightEdge{0, -100}}) {
    shape->addRecord(edge);
  }
  shape->addRecord(SwfEndShape{});
  const auto id = shape->characterId();
  writer.tag(std::move(shape));
  writer.showFrame();
  const auto movie = writer.read();
  ASSERT_TRUE(movie);
  const auto& read = std::get<Shape>(*movie->character(id));
  // containsFill takes twips. (20, 20) and (180, 190) lie in the band between the squares, (100,
  // 100) lies inside the inner square spanning 50..150, and (220, 100) lies outside.
  EXPECT_TRUE(read.containsFill(QPointF(20, 20)));
  EXPECT_TRUE(read.containsFill(QPointF(180, 190)));
  EXPECT_FALSE(read.containsFill(QPointF(100, 100)));  // the hole
  EXPECT_FALSE(read.containsFill(QPointF(220, 100)));
  ASSERT_EQ(read.groups.size(), 1u);
  ASSERT_EQ(read.groups[0].fills.size(), 1u);
  // There is one group with one fill, whose path holds two contours, outer and inner.
  EXPECT_EQ(read.groups[0].fills[0].path.toSubpathPolygons().size(), 2u);
}

TEST(BitmapDecoder, DecodesColourMappedPicturesWithPaddedRowsAndStraightAlpha) {
  // 3 x 2 pixels, rows padded to 4 bytes; entry 1 is transparent white.
  const Bytes raw = {255, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255, 255,
                     0, 1, 2, 9, 2, 1, 0, 9};
  uLongf length = compressBound(static_cast<uLong>(raw.size()));
  Bytes compressed(length);
  compress2(compressed.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 6);
  // The body gives format 3, width 3, height 2 and a colour table of three entries, followed by
  // the compressed data.
  Bytes body = {3, 3, 0, 2, 0, 2};
  body.insert(body.end(), compressed.begin(), compressed.begin() + static_cast<long>(length));
  const auto decoded = decodeLossless2(body);
  ASSERT_TRUE(std::holds_alternative<QImage>(decoded)) << std::get<std::string>(decoded);
  const QImage& image = std::get<QImage>(decoded);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
  // Only alpha is checked for the transparent entry.
  EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
  EXPECT_EQ(image.pixel(2, 0), qRgba(0, 0, 255, 255));
  // Each row holds three indices and one padding byte that is skipped; row 1 starts with index 2,
  // which is blue.
  EXPECT_EQ(image.pixel(0, 1), qRgba(0, 0, 255, 255));

  // 32-bit pixels are premultiplied already.
  const Bytes argb = {0x80, 0x40, 0x00, 0x20};
  length = compressBound(4);
  compressed.assign(length, 0);
  compress2(compressed.data(), &length, argb.data(), 4, 6);
  Bytes body5 = {5, 1, 0, 1, 0};
  body5.insert(body5.end(), compressed.begin(), compressed.begin() + static_cast<long>(length));
  const auto decoded5 = decodeLossless2(body5);
  ASSERT_TRUE(std::holds_alternative<QImage>(decoded5));
  // The stored bytes are alpha 0x80, then red, green and blue. They come back unchanged, not
  // divided by alpha.
  EXPECT_EQ(std::get<QImage>(decoded5).pixel(0, 0), qRgba(0x40, 0x00, 0x20, 0x80));

  // A claim of a picture that the data cannot hold is refused without allocating it.
  const Bytes huge = {5, 0xFF, 0x0F, 0xFF, 0x0F, 0x78, 0x9C, 0x03, 0x00};
  // The compressed data is tiny while the claimed size is huge, and an error string comes back
  // instead of a picture.
  EXPECT_TRUE(std::holds_alternative<std::string>(decodeLossless2(huge)));
}

TEST(BitmapDecoder, DecodesJpegDataWithTheLeadingStreamMarkers) {
  QImage picture(16, 8, QImage::Format_RGB32);
  picture.fill(QColor(40, 160, 220));
  Bytes data = {0xFF, 0xD9, 0xFF, 0xD8};
  const Bytes file = test::encodeJpeg(picture);
  data.insert(data.end(), file.begin(), file.end());
  // An end marker and a start marker come before the encoded picture and a second end marker
  // follows it, and decoding must still succeed.
  data.insert(data.end(), {0xFF, 0xD9});
  const auto decoded = decodeJpeg(data);
  ASSERT_TRUE(std::holds_alternative<QImage>(decoded)) << std::get<std::string>(decoded);
  const QImage& image = std::get<QImage>(decoded);
  EXPECT_EQ(image.size(), QSize(16, 8));
  const QColor centre = image.pixelColor(8, 4);
  EXPECT_NEAR(centre.red(), 40, 4);
  EXPECT_NEAR(centre.green(), 160, 4);
  // JPEG is lossy, so the flat colour is only expected within 4 per channel.
  EXPECT_NEAR(centre.blue(), 220, 4);

  const Bytes garbage = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x02, 0x12};
  // Data that opens like a JPEG but stops within a few bytes must give an error string.
  EXPECT_TRUE(std::holds_alternative<std::string>(decodeJpeg(garbage)));
}

TEST(SwfReader, LeavesOutPicturesItCannotDecodeAndSaysSo) {
  test::MovieWriter writer(100, 100);
  const auto broken = writer.jpegBitmap({0xFF, 0xD8, 0x00, 0x01});
  writer.showFrame();
  const auto movie = writer.read();
  ASSERT_TRUE(movie);
  // The undecodable picture leaves no character under its id, yet the movie still loads, with one
  // warning naming the bitmap id.
  EXPECT_EQ(movie->character(broken), nullptr);
  ASSERT_EQ(movie->warnings.size(), 1u);
  EXPECT_NE(movie->warnings[0].find("bitmap " + std::to_string(broken) + ": JPEG picture"), std::string::npos);
}

}  // namespace
}  // namespace vimbel::player
