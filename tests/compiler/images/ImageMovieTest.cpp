// Every figure kind with every fill kind, pictures, clip art and the
// substitutes, compiled into one movie, checked with swf-parse and rendered
// once by swf-render.

#include <gtest/gtest.h>

#include "compiler/images/FigureBuilder.h"
#include "support/ImageFixtures.h"
#include "support/MovieBuilder.h"
#include "support/SwfRenderCheck.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"

namespace vimbel {
namespace {

using test::Rgb;

// Each figure gets an 80-pixel cell, so seven columns and five rows fit the 640 x 480 stage.
constexpr int cell = 80;
constexpr Rgb grey{128, 128, 128};
constexpr Rgb green{0, 160, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
// The checks below rely on column 0 being the ellipse and column 6 the triangle.
const int figureKinds[] = {ObjectKind::ellipse,   ObjectKind::hexagon,   ObjectKind::octagon,
                            ObjectKind::pentagon,  ObjectKind::rectangle, ObjectKind::roundedRectangle,
                            ObjectKind::triangle};
// The extras row holds the shared pictures, clip art, a tiled picture and a missing file.
enum FillRow { solidRow, linearRow, radialRow, pictureRow, extrasRow };

int centreX(int column) { return column * cell + cell / 2; }
int centreY(int row) { return row * cell + cell / 2; }

// Two slots, red at step 0 and blue at step 100, centred at 50%. Callers pass mode 3 for the
// linear row and 4 for the radial row.
void setRedToBlue(ObjectLook& look, int mode) {
  look.fillKind = FillKind::gradient;
  look.gradientMode = mode;
  look.gradientCentreX = look.gradientCentreY = 50;
  look.gradientSlotOn[0] = look.gradientSlotOn[1] = 1;
  look.gradientSlotStep[1] = 100;
  look.gradientSlotColour[0] = {255, 0, 0, 100};
  look.gradientSlotColour[1] = {0, 0, 255, 100};
}

class ImageMovieTest : public ::testing::Test {
 protected:
  ImageMovieTest() : movie(640, 480) {
    scene = movie.addScene("Figures", 1.0f);
    // This grey is what the render checks expect outside every figure.
    scene->backgroundRed = scene->backgroundGreen = scene->backgroundBlue = 128;
  }

  ObjectRecord* figure(int kind, int row, int column) {
    ObjectRecord* object = movie.addObject("Figure " + std::to_string(row) + "-" + std::to_string(column),
                                           scene, kind, centreX(column), centreY(row));
    object->looks[0].kind = kind;
    // A 60 x 40 figure leaves grey margins inside its cell. fillGreen 160 matches the green the
    // solid row is checked against.
    object->objectWidth() = 60;
    object->objectHeight() = 40;
    object->looks[0].lookSetting3 = 25;
    object->looks[0].colours.fillGreen = 160;
    return object;
  }

  test::MovieBuilder movie;
  SceneRecord* scene = nullptr;
};

TEST_F(ImageMovieTest, FiguresPicturesAndClipArtShowWhereAndHowTheyShould) {
  for (int column = 0; column < 7; ++column) {
    const int kind = figureKinds[column];
    figure(kind, solidRow, column);
    setRedToBlue(figure(kind, linearRow, column)->looks[0], 3);
    setRedToBlue(figure(kind, radialRow, column)->looks[0], 4);
    ObjectRecord* picture = figure(kind, pictureRow, column);
    picture->looks[0].fillKind = FillKind::picture;
    picture->looks[0].imageFile = test::imageFixture("halves.jpg");
    picture->imageType = PictureType::jpeg;
  }
  // Two picture objects of one picture share a bitmap and a shape.
  for (int column : {0, 1}) {
    ObjectRecord* picture = figure(ObjectKind::picture, extrasRow, column);
    picture->looks[0].imageFile = test::imageFixture("halves.gif");
    picture->imageType = PictureType::gif;
    picture->looks[0].imageSetting2 = 1;
  }
  ObjectRecord* clipArt = figure(ObjectKind::picture, extrasRow, 2);
  clipArt->looks[0].imageFile = test::clipArtFixture();
  clipArt->imageType = PictureType::clipArt;
  ObjectRecord* tiled = figure(ObjectKind::rectangle, extrasRow, 3);
  tiled->looks[0].fillKind = FillKind::picture;
  tiled->looks[0].imageSetting1 = 1;
  tiled->looks[0].imageFile = test::imageFixture("halves.gif");
  tiled->imageType = PictureType::gif;
  ObjectRecord* missing = figure(ObjectKind::ellipse, extrasRow, 4);
  missing->looks[0].fillKind = FillKind::picture;
  missing->looks[0].imageFile = "/nowhere/gone.jpg";
  missing->imageType = PictureType::jpeg;

  const auto swf = movie.compile("figures");
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  // One bitmap each for the JPEG figures, the shared GIF picture and the tiled GIF.
  std::size_t bitmaps = 0;
  // Counts each DefineBits occurrence in the parser's text output.
  for (std::size_t at = parsed.out.find("DefineBits"); at != std::string::npos;
       at = parsed.out.find("DefineBits", at + 1)) {
    ++bitmaps;
  }
  // The seven JPEG figures each get their own bitmap even though they use one file, the two GIF
  // pictures share one, the tiled GIF adds one, and clip art and the missing file add none.
  EXPECT_EQ(bitmaps, 7u + 1u + 1u);
  EXPECT_EQ(movie.ui.texts("notice"),
            std::vector<std::string>{"Could not read the image file \"/nowhere/gone.jpg\".\n"
                                     "Substituted a solid black fill color."});

  std::string error;
  // Only frame 2 is rendered, which frames.at(2) then needs.
  const auto frames = test::renderFrames(swf, {2}, error);
  ASSERT_EQ(frames.size(), 1u) << error;
  const test::RenderedFrame& frame = frames.at(2);
  ASSERT_EQ(frame.width, 640);
  for (int column = 0; column < 7; ++column) {
    SCOPED_TRACE(column);
    const int x = centreX(column);
    EXPECT_TRUE(test::near(frame.at(x, centreY(solidRow)), green)) << frame.at(x, centreY(solidRow))[1];
    // A point 38 pixels off the centre lies outside the 60 x 40 box, so the background shows
    // there.
    EXPECT_TRUE(test::near(frame.at(x - 38, centreY(solidRow) - 38), grey));
    const Rgb left = frame.at(x - 15, centreY(linearRow) + 5);
    const Rgb right = frame.at(x + 15, centreY(linearRow) + 5);
    // The gradient runs red to blue from left to right.
    EXPECT_GT(left[0], left[2]);
    EXPECT_GT(right[2], right[0]);
    const Rgb middle = frame.at(x, centreY(radialRow));
    // The radial gradient is red at its centre.
    EXPECT_GT(middle[0], 200);
    // The picture's left half is red and its right half blue.
    EXPECT_TRUE(test::near(frame.at(x - 15, centreY(pictureRow)), red, 40));
    EXPECT_TRUE(test::near(frame.at(x + 15, centreY(pictureRow)), blue, 40));
  }
  // The ellipse leaves its box's corners empty; the triangle points up, its
  // base 10 pixels below its centre.
  EXPECT_TRUE(test::near(frame.at(centreX(0) - 28, centreY(solidRow) - 18), grey));
  EXPECT_TRUE(test::near(frame.at(centreX(6), centreY(solidRow) + 15), grey));
  EXPECT_TRUE(test::near(frame.at(centreX(6), centreY(solidRow) - 15), green));
  // The picture rectangle shows the picture at its own size, 40 x 20.
  for (int column : {0, 1}) {
    EXPECT_TRUE(test::near(frame.at(centreX(column) - 10, centreY(extrasRow) - 3), red, 20));
    EXPECT_TRUE(test::near(frame.at(centreX(column) + 10, centreY(extrasRow) - 3), blue, 20));
    // 15 pixels above the centre is beyond the 20-pixel-tall picture, so grey shows.
    EXPECT_TRUE(test::near(frame.at(centreX(column), centreY(extrasRow) - 15), grey));
  }
  // The clip-art fill is the same orange the reader sees in that file.
  EXPECT_TRUE(test::near(frame.at(centreX(2), centreY(extrasRow)), Rgb{255, 128, 0}));
  EXPECT_TRUE(test::near(frame.at(centreX(2) - 25, centreY(extrasRow) - 25), grey));
  // The missing JPEG falls back to a solid black fill.
  EXPECT_TRUE(test::near(frame.at(centreX(4), centreY(extrasRow)), Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace vimbel
