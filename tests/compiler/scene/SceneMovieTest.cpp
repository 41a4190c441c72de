// Every background kind and every transition kind in one movie of twelve
// scenes, checked with swf-parse and rendered once at chosen frames: where the
// new scene, the old one and the pieces are on those frames.

#include <gtest/gtest.h>

#include <map>

#include "compiler/images/FigureBuilder.h"
#include "support/ImageFixtures.h"
#include "support/MovieBuilder.h"
#include "support/SwfRenderCheck.h"
#include "compiler/scene/TransitionMotion.h"
#include "support/ExternalTool.h"

namespace vimbel {
namespace {

using test::Rgb;

constexpr int movieWidth = 200;
constexpr int movieHeight = 100;
constexpr Rgb black{0, 0, 0};
constexpr Rgb red{200, 0, 0};
constexpr Rgb green{0, 200, 0};
constexpr Rgb blue{0, 0, 200};
constexpr Rgb yellow{200, 200, 0};
constexpr Rgb cyan{0, 200, 200};
constexpr Rgb magenta{200, 0, 200};
constexpr Rgb white{255, 255, 255};
constexpr Rgb darkGreen{0, 128, 0};
constexpr Rgb darkRed{128, 0, 0};
constexpr Rgb navyColour{0, 0, 128};
constexpr Rgb orangeColour{255, 128, 0};

// Scene k (from 2 on) enters with a 1-second transition (10 frames) and stays
// half a second (5 frames); scene 1 has one frame and stays half a second. So
// transition frame t of scene k is movie frame 7 + 15 (k - 2) + t.
int transitionFrame(int scene, int t) { return 7 + 15 * (scene - 2) + t; }
int ownFrame(int scene) { return transitionFrame(scene, 11); }

class SceneMovieTest : public ::testing::Test {
 protected:
  SceneMovieTest() : movie(movieWidth, movieHeight) {}

  SceneRecord* scene(int number, const Rgb& colour, int transition, int direction = TransitionDirection::fromLeft) {
    SceneRecord* s = movie.addScene("Scene " + std::to_string(number), 0.5f, number == 1 ? 0.0f : 1.0f);
    s->backgroundRed = colour[0];
    s->backgroundGreen = colour[1];
    s->backgroundBlue = colour[2];
    s->transitionKind = transition;
    s->transitionDirection = direction;
    return s;
  }

  void picture(SceneRecord* s, const std::string& file, int type, bool tiled) {
    s->backgroundKind = 1;
    s->backgroundImageFile = test::imageFixture(file);
    s->backgroundImageType = type;
    s->gifTransparencyMode = 1;
    s->backgroundTiled = tiled ? 1 : 0;
  }

  test::MovieBuilder movie;
};

TEST_F(SceneMovieTest, BackgroundsAndTransitionsShowWhereThePartsSay) {
  scene(1, red, TransitionKind::none);
  SceneRecord* gradient = scene(2, black, TransitionKind::cover, TransitionDirection::fromLeft);
  gradient->backgroundKind = 2;
  gradient->gradientMode = 3;
  gradient->gradientCentreX = gradient->gradientCentreY = 50;
  gradient->gradientSlotOn[0] = gradient->gradientSlotOn[1] = 1;
  gradient->gradientSlotStep[1] = 100;
  gradient->gradientSlotColour[0] = {255, 0, 0, 100};
  gradient->gradientSlotColour[1] = {0, 0, 255, 100};
  picture(scene(3, black, TransitionKind::push, TransitionDirection::fromTop), "halves.gif", PictureType::gif, true);
  picture(scene(4, black, TransitionKind::fade), "halves.jpg", PictureType::jpeg, false);
  scene(5, green, TransitionKind::curtain, TransitionDirection::fromLeft);
  scene(6, blue, TransitionKind::curtain, TransitionDirection::fromLeft)->doublePiece = 1;
  SceneRecord* vertical = scene(7, yellow, TransitionKind::curtain, TransitionDirection::fromLeft);
  vertical->doublePiece = vertical->verticalPieces = 1;
  scene(8, cyan, TransitionKind::irisEllipse);
  scene(9, magenta, TransitionKind::irisRectangle);
  SceneRecord* strips = scene(10, white, TransitionKind::strips);
  strips->pieceCount() = 4;
  strips->verticalPieces = 1;
  SceneRecord* grid = scene(11, darkGreen, TransitionKind::grid);
  grid->pieceCount() = grid->pieceColumns() = 2;
  grid->transitionParams[4] = 128;  // first set navy
  grid->transitionColour = {255, 128, 0};  // second set orange
  grid->gridCells[0][0] = 1;
  scene(12, darkRed, TransitionKind::coverFade, TransitionDirection::fromRight);

  const auto swf = movie.compile("scenes");
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  EXPECT_TRUE(movie.ui.messages.empty());

  // Movie frame -> points and the colours they must show.
  struct Check {
    int x, y;
    Rgb colour;
    int tolerance = 8;
  };
  std::map<int, std::vector<Check>> checks;
  checks[3] = {{100, 50, red}};
  // Cover from the left, half way: the gradient's right half on the left.
  checks[transitionFrame(2, 5)] = {{150, 50, red}, {95, 50, {0, 0, 255}, 40}};
  checks[ownFrame(2)] = {{3, 50, {255, 0, 0}, 40}, {197, 50, {0, 0, 255}, 40}};
  // Push from the top, half way: the tiled picture's lower half above the
  // gradient's upper half, both shifted by 50 pixels.
  checks[transitionFrame(3, 5)] = {{5, 25, {255, 0, 0}, 20}, {25, 25, {0, 0, 255}, 20},
                                   {3, 75, {255, 0, 0}, 40}};
  checks[ownFrame(3)] = {{5, 5, {255, 0, 0}, 20}, {25, 5, {0, 0, 255}, 20}, {45, 5, {255, 0, 0}, 20}};
  // Fade: the stretched picture at half opacity over the tiled one.
  checks[transitionFrame(4, 5)] = {{130, 50, {128, 0, 128}, 40}};
  checks[ownFrame(4)] = {{50, 50, {255, 0, 0}, 40}, {150, 50, {0, 0, 255}, 40}};
  // Single curtain from the left: 4 frames of 40 pixels, then it opens.
  checks[transitionFrame(5, 4)] = {{100, 50, black}, {190, 50, {0, 0, 255}, 40}};
  checks[transitionFrame(5, 9)] = {{100, 50, green}, {5, 50, green}};
  // Double curtain, left and right halves: 20 pixels a frame each.
  checks[transitionFrame(6, 4)] = {{40, 50, black}, {150, 50, black}, {100, 50, green}};
  // Double curtain, top and bottom halves: 10 pixels a frame each.
  checks[transitionFrame(7, 4)] = {{100, 20, black}, {100, 80, black}, {100, 50, blue}};
  // Iris: a 120-pixel circle (scale 4 x 3) around the centre, first over the
  // old scene, then over the new one.
  checks[transitionFrame(8, 2)] = {{100, 50, yellow}, {5, 5, black}};
  checks[transitionFrame(8, 8)] = {{100, 50, cyan}, {5, 5, black}, {100, 5, cyan}};
  checks[transitionFrame(9, 8)] = {{100, 50, magenta}, {10, 50, black}, {150, 95, magenta}};
  // Strips: 60 % of each 50-pixel band from its left edge.
  checks[transitionFrame(10, 2)] = {{10, 50, black}, {45, 50, magenta}, {60, 50, black}};
  checks[transitionFrame(10, 7)] = {{10, 50, black}, {45, 50, white}};
  // Grid: closed on frame 4 (the marked cell in the second colour), 40 % open on frame 8.
  checks[transitionFrame(11, 4)] = {{50, 25, orangeColour}, {150, 75, navyColour}, {150, 25, navyColour}};
  checks[transitionFrame(11, 8)] = {{150, 75, navyColour}, {110, 60, darkGreen}, {50, 25, orangeColour}};
  // Cover and fade from the right, half way.
  checks[transitionFrame(12, 5)] = {{50, 50, darkGreen}, {150, 50, {64, 64, 0}, 20}};

  std::vector<int> frames;
  for (const auto& [frame, unused] : checks) frames.push_back(frame);
  std::string error;
  const auto rendered = test::renderFrames(swf, frames, error);
  ASSERT_EQ(rendered.size(), frames.size()) << error;
  for (const auto& [frame, points] : checks) {
    const test::RenderedFrame& picture = rendered.at(frame);
    ASSERT_EQ(picture.width, movieWidth) << frame;
    for (const Check& check : points) {
      const Rgb actual = picture.at(check.x, check.y);
      EXPECT_TRUE(test::near(actual, check.colour, check.tolerance))
          << "frame " << frame << " at (" << check.x << ", " << check.y << "): " << actual[0] << ", "
          << actual[1] << ", " << actual[2];
    }
  }
}

}  // namespace
}  // namespace vimbel
