/*
 * Checks readClipArt and readClipArtBytes, which turn a clip-art file into a shape. They write the
 * file's font and colour values into a look of the given ObjectRecord and record the style indices
 * used in the shared ClipArtStyleState. The y axis is flipped on the way. A file that cannot be
 * read or has no name record gives nothing.
 */
#include "compiler/images/ClipArtReader.h"

#include <gtest/gtest.h>

#include <variant>

#include "compiler/images/ClipArtBytes.h"
#include "compiler/images/ClipArtFile.h"
#include "support/ImageFixtures.h"
#include "model/ObjectRecord.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(ClipArtReader, DrawsTheDiamondAndStoresItsValuesInTheObject) {
  SwfCharacterIds ids;
  ObjectRecord object;
  ClipArtStyleState styles;
  const auto shape =
      readClipArt(ids, object, test::clipArtFixture(), styles, clipArtObjectSlot, 320, 240);
  ASSERT_TRUE(shape);
  // The bounds reach the given 320 x 240 in twips, at 20 per pixel, on each side of the origin:
  // 320 x 20 = 6400.
  EXPECT_EQ(shape->bounds(), SwfRect(-6400, -4800, 6400, 4800));
  EXPECT_EQ(object.looks[0].fontName, "Arial");
  EXPECT_EQ(object.looks[0].fontSize, 12);
  EXPECT_EQ(object.looks[0].colours.fillGreen, 128);
  EXPECT_EQ(object.looks[0].colours.outlineWidth, 2);
  ASSERT_EQ(shape->fillStyles().size(), 1u);
  EXPECT_EQ(std::get<SwfSolidFill>(shape->fillStyles()[0]).colour, SwfColour(255, 128, 0, 255));
  ASSERT_EQ(shape->lineStyles().size(), 1u);
  // Outline width 2 in the file becomes 2 x 20 = 40 twips.
  EXPECT_EQ(shape->lineStyles()[0].width, 40);
  EXPECT_EQ(shape->lineStyles()[0].colour, SwfColour(0, 0, 128, 255));
  // The style state holds the fill and line indices the shape used, here the first of each.
  EXPECT_EQ(styles.fillIndex, 1);
  EXPECT_EQ(styles.lineIndex, 1);
  const auto& records = shape->records();
  ASSERT_EQ(records.size(), 6u);  // start, line, curve, line, line back to the start, end
  const auto& start = std::get<SwfStyleChange>(records[0]);
  EXPECT_EQ(start.moveY, -600);  // y up in the file, y down in the shape
  EXPECT_EQ(start.fill1Index, 1);
  EXPECT_EQ(std::get<SwfStraightEdge>(records[1]).deltaX, 600);
  EXPECT_EQ(std::get<SwfStraightEdge>(records[1]).deltaY, 600);
  EXPECT_TRUE(std::holds_alternative<SwfEndShape>(records.back()));
}

TEST(ClipArtReader, ButtonSlotsAndTheWhiteFill) {
  SwfCharacterIds ids;
  ObjectRecord object;
  object.clipArtSetting = 1;
  ClipArtStyleState styles;
  const std::string bytes = test::readFileBytes(test::clipArtFixture());
  // Slot 1 with clipArtSetting 1 writes into looks[2].faceColours and leaves looks[0] untouched;
  // the fill then comes out white.
  const auto shape = readClipArtBytes(ids, object, bytes, styles, 1, 320, 240);
  ASSERT_TRUE(shape);
  EXPECT_EQ(object.looks[2].faceColours.fillRed, 255);
  EXPECT_EQ(object.looks[0].colours.fillRed, 0);
  EXPECT_EQ(std::get<SwfSolidFill>(shape->fillStyles()[0]).colour, SwfColour(255, 255, 255, 255));
}

TEST(ClipArtReader, UnfinishedDrawingIsStillEndedAndMissingFilesGiveNothing) {
  SwfCharacterIds ids;
  test::ClipArtBytes bytes;
  bytes.text(ClipArtTag::name, "open").ints(ClipArtTag::fillOpacity, {100});
  bytes.ints(ClipArtTag::startFill, {0, 0}).ints(ClipArtTag::lineTo, {100, 0});
  ObjectRecord object;
  ClipArtStyleState styles;
  const auto shape = readClipArtBytes(ids, object, bytes.data, styles, 3, 320, 240);
  ASSERT_TRUE(shape);
  // Even with no end tag the shape is closed with SwfEndShape.
  EXPECT_TRUE(std::holds_alternative<SwfEndShape>(shape->records().back()));
  // No line style: the start selects fill 1 and no line.
  EXPECT_EQ(std::get<SwfStyleChange>(shape->records()[0]).lineIndex, 0);

  // A missing file and bytes without a name record both give an empty result.
  EXPECT_FALSE(readClipArt(ids, object, "/nowhere/x.zua", styles, 3, 320, 240));
  test::ClipArtBytes unnamed;
  unnamed.ints(ClipArtTag::lineTo, {1, 1}).ints(ClipArtTag::end, {0});
  EXPECT_FALSE(readClipArtBytes(ids, object, unnamed.data, styles, 3, 320, 240));
}

TEST(ClipArtReader, DrawingWithoutAFillSelectsNone) {
  SwfCharacterIds ids;
  test::ClipArtBytes bytes;
  bytes.text(ClipArtTag::name, "lines").ints(ClipArtTag::lineWidth, {1});
  // The origin shifts and the line end sit at the int limits. Only a style change selecting fill 0
  // is checked, since no fill colour was given.
  bytes.ints(ClipArtTag::shiftOrigin, {0x7fffffff, 0x7fffffff}).ints(ClipArtTag::shiftOrigin, {0x7fffffff, 0});
  bytes.ints(ClipArtTag::startFill, {5, 5}).ints(ClipArtTag::lineTo, {-0x7fffffff, 0x7fffffff});
  ObjectRecord object;
  ClipArtStyleState styles;
  const auto shape = readClipArtBytes(ids, object, bytes.data, styles, 3, 320, 240);
  ASSERT_TRUE(shape);
  bool selectsNoFill = false;
  for (const SwfShapeRecord& record : shape->records()) {
    if (const auto* change = std::get_if<SwfStyleChange>(&record)) {
      selectsNoFill = selectsNoFill || (change->hasFill1 && change->fill1Index == 0);
    }
  }
  EXPECT_TRUE(selectsNoFill);
}

}  // namespace
}  // namespace vimbel
