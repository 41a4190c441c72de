/*
 * Checks the figure builders against an SwfMovie and a RecordingUi. Shapes take their fill and
 * line styles from a request. A picture fill puts its bitmap tag into the movie before the shape.
 * An unreadable picture sends a notice and falls back to black. A ShapeCache lets equal picture
 * rectangles and backgrounds reuse one bitmap and one shape instead of adding new tags.
 */
#include "compiler/images/FigureBuilder.h"

#include <gtest/gtest.h>

#include <variant>

#include "support/ImageFixtures.h"
#include "compiler/images/PictureShapes.h"
#include "support/RecordingUi.h"
#include "swf/SwfMovie.h"

namespace vimbel {
namespace {

class FigureBuilderTest : public ::testing::Test {
 protected:
  // A fresh movie and UI are made for each test, so tag counts and notices cover one test only.
  test::RecordingUi ui;
  SwfMovie swf;
  ImageTarget target{swf, ui};

  static FigureRequest request() {
    FigureRequest r;
    r.width = 100;
    r.height = 50;
    r.fill = {10, 20, 30, 50};
    r.line = {200, 100, 0, 100};
    return r;
  }
};

TEST_F(FigureBuilderTest, SolidFigureKeepsAnInvisibleLineWhenItHasNoOutline) {
  FigureRequest r = request();
  r.boundsScale = 2.0;
  const auto shape = buildRectangle(r, target);
  EXPECT_EQ(shape->bounds(), SwfRect(-3200, -2400, 3200, 2400));
  ASSERT_EQ(shape->fillStyles().size(), 1u);
  EXPECT_EQ(std::get<SwfSolidFill>(shape->fillStyles()[0]).colour, SwfColour(10, 20, 30, 127));
  ASSERT_EQ(shape->lineStyles().size(), 1u);
  // With no lineWidth set, the line style still exists: width 0, in the fill colour, with alpha 0.
  EXPECT_EQ(shape->lineStyles()[0].width, 0);
  EXPECT_EQ(shape->lineStyles()[0].colour, SwfColour(10, 20, 30, 0));
  ASSERT_EQ(shape->records().size(), 6u);
  const auto& start = std::get<SwfStyleChange>(shape->records()[0]);
  // The start is the corner at half the size in twips: 100 / 2 x 20 = 1000 and 50 / 2 x 20 = 500.
  EXPECT_EQ(start.moveX, -1000);
  EXPECT_EQ(start.moveY, 500);
  EXPECT_EQ(start.fill1Index, 1);
  EXPECT_EQ(start.lineIndex, 1);
  EXPECT_TRUE(std::holds_alternative<SwfEndShape>(shape->records().back()));

  r.lineWidth = 3;
  const auto outlined = buildFigure(FigureKind::Ellipse, r, target);
  // lineWidth 3 gives 60 twips, and the line's full opacity gives alpha 255.
  EXPECT_EQ(outlined->lineStyles()[0].width, 60);
  EXPECT_EQ(outlined->lineStyles()[0].colour, SwfColour(200, 100, 0, 255));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FigureBuilderTest, PictureFigureAddsItsBitmapFirstAndNoLineWithoutOutline) {
  FigureRequest r = request();
  r.fillKind = FillKind::picture;
  r.picture = {test::imageFixture("halves.gif"), PictureType::gif, 1, {}};
  const auto shape = buildRectangle(r, target);
  ASSERT_EQ(swf.tags().size(), 1u);  // the bitmap, ahead of the shape
  EXPECT_TRUE(shape->lineStyles().empty());
  const auto& fill = std::get<SwfBitmapFill>(shape->fillStyles()[0]);
  EXPECT_FALSE(fill.isRepeating);
  // The picture is stretched to the figure: 100 x 65535 / 40 = 163837 in integer division, times
  // 20, where 40 is the picture's width in pixels.
  EXPECT_EQ(fill.matrix.scaleX, 100 * 65535 / 40 * 20);
  const auto& start = std::get<SwfStyleChange>(shape->records()[0]);
  EXPECT_EQ(start.moveX, 1000);  // a picture rectangle starts at the other corner
  EXPECT_EQ(start.moveY, -500);
  EXPECT_EQ(start.lineIndex, 0);
}

TEST_F(FigureBuilderTest, UnreadablePictureGivesANoticeAndABlackFigure) {
  FigureRequest r = request();
  r.fillKind = FillKind::picture;
  r.lineWidth = 4;
  r.picture = {"/nowhere/gone.jpg", PictureType::jpeg, 0, {}};
  const auto shape = buildFigure(FigureKind::Polygon, r, target);
  EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{
                                    "Could not read the image file \"/nowhere/gone.jpg\".\n"
                                    "Substituted a solid black fill color."});
  // Even with lineWidth 4, the substitute gets a zero-width transparent black line, and no bitmap
  // tag reaches the movie.
  EXPECT_EQ(std::get<SwfSolidFill>(shape->fillStyles()[0]).colour, SwfColour(0, 0, 0, 255));
  EXPECT_EQ(shape->lineStyles()[0].width, 0);
  EXPECT_EQ(shape->lineStyles()[0].colour, SwfColour(0, 0, 0, 0));
  EXPECT_TRUE(swf.tags().empty());
}

TEST_F(FigureBuilderTest, GradientWithoutSlotsHasNoRecords) {
  FigureRequest r = request();
  r.fillKind = FillKind::gradient;
  r.gradientKind = GradientKind::Radial;
  const auto shape = buildFigure(FigureKind::RoundedRectangle, r, target);
  const auto& fill = std::get<SwfGradientFill>(shape->fillStyles()[0]);
  EXPECT_FALSE(fill.isLinear);
  // No gradient slot is switched on, so the fill has no stops.
  EXPECT_TRUE(fill.gradient.empty());
}

TEST_F(FigureBuilderTest, SamePictureAndLineShareOneBitmapAndOneShape) {
  ShapeCache cache;
  PictureRectangleRequest r;
  r.picture = {test::imageFixture("halves.jpg"), PictureType::jpeg, 0, {}};
  r.objectName = "First";
  r.lineWidth = 1;
  const int first = buildPictureRectangle(r, target, cache);
  r.objectName = "Second";
  // The object name is not part of the cache key: the same picture and line width return the same
  // character id.
  EXPECT_EQ(buildPictureRectangle(r, target, cache), first);
  EXPECT_EQ(swf.tags().size(), 2u);  // one bitmap, one shape
  r.lineWidth = 2;
  // A different line width builds a new bitmap and a new shape, two more tags.
  EXPECT_NE(buildPictureRectangle(r, target, cache), first);
  EXPECT_EQ(swf.tags().size(), 4u);
}

TEST_F(FigureBuilderTest, UnreadablePicturesAreSubstituted) {
  ShapeCache cache;
  PictureRectangleRequest picture;
  picture.picture = {"/nowhere/a.gif", PictureType::gif, 0, {}};
  picture.objectName = "Logo";
  buildPictureRectangle(picture, target, cache);
  BackgroundRequest background;
  background.kind = 1;
  background.sceneName = "Scene 2";
  background.picture = {"/nowhere/b.jpg", PictureType::jpeg, 0, {}};
  buildSceneBackground(background, target, cache);
  // The second background call is answered from the cache, so only one background notice appears.
  buildSceneBackground(background, target, cache);  // cached: no second notice
  EXPECT_EQ(ui.texts("notice"),
            (std::vector<std::string>{
                "Could not read the image file for the object \"Logo\".\n"
                "Substituted a 20x20 solid black rectangle.",
                "Could not read the background image file for scene \"Scene 2\".  "
                "Substituted a black background."}));
  ASSERT_EQ(swf.tags().size(), 2u);
  // The two tags are the substitute square and the black background; neither is a bitmap.
  const auto& square = dynamic_cast<const SwfShape&>(*swf.tags()[0]);
  const auto& start = std::get<SwfStyleChange>(square.records()[0]);
  // The 20 x 20 square is centred: 10 x 20 = 200 twips each way.
  EXPECT_EQ(start.moveX, -200);
  EXPECT_EQ(start.moveY, 200);
  const auto& black = dynamic_cast<const SwfShape&>(*swf.tags()[1]);
  EXPECT_EQ(std::get<SwfStyleChange>(black.records()[0]).moveX, -6400);  // 2W wide, centred
}

TEST_F(FigureBuilderTest, LineStartsAtTheOrigin) {
  SwfCharacterIds ids;
  LineRequest r;
  r.colour = {0, 0, 255, 100};
  r.width = 2;
  r.x1 = 10;
  r.y1 = 10;
  r.cx = 20;
  r.cy = 0;
  r.x2 = 30;
  r.y2 = 10;
  r.curved = true;
  const auto shape = buildLine(ids, r);
  EXPECT_TRUE(shape->fillStyles().empty());
  const auto& start = std::get<SwfStyleChange>(shape->records()[0]);
  // The line starts at the origin, and its edges are relative: control (20 - 10, 0 - 10) x 20 =
  // (200, -200), anchor (30 - 20, 10 - 0) x 20 = (200, 200).
  EXPECT_EQ(start.moveX, 0);
  EXPECT_EQ(start.fill1Index, 0);
  const auto& curve = std::get<SwfCurvedEdge>(shape->records()[1]);
  EXPECT_EQ(curve.controlDeltaX, 200);
  EXPECT_EQ(curve.controlDeltaY, -200);
  EXPECT_EQ(curve.anchorDeltaX, 200);
  EXPECT_EQ(curve.anchorDeltaY, 200);
}

}  // namespace
}  // namespace vimbel
