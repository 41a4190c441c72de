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

constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kBlue{0, 0, 200};
constexpr Rgb kYellow{200, 200, 0};
constexpr Rgb kCyan{0, 200, 200};
constexpr Rgb kMagenta{200, 0, 200};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDarkGreen{0, 128, 0};
constexpr Rgb kDarkRed{128, 0, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kOrange{255, 128, 0};

// Scene k (from 2 on) enters with a 1-second transition (10 frames) and stays
// half a second (5 frames); scene 1 has one frame and stays half a second. So
// transition frame t of scene k is movie frame 7 + 15 (k - 2) + t.
int transitionFrame(int scene, int t) { return 7 + 15 * (scene - 2) + t; }
int ownFrame(int scene) { return transitionFrame(scene, 11); }

class SceneMovieTest : public ::testing::Test {
 protected:
  SceneMovieTest() : movie(kWidth, kHeight) {}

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
  scene(1, kRed, TransitionKind::none);
  SceneRecord* gradient = scene(2, kBlack, TransitionKind::cover, TransitionDirection::fromLeft);
  gradient->backgroundKind = 2;
  gradient->gradientMode = 3;
  gradient->gradientCentreX = gradient->gradientCentreY = 50;
  gradient->gradientSlotOn[0] = gradient->gradientSlotOn[1] = 1;
  gradient->gradientSlotStep[1] = 100;
  gradient->gradientSlotColour[0] = {255, 0, 0, 100};
  gradient->gradientSlotColour[1] = {0, 0, 255, 100};
  picture(scene(3, kBlack, TransitionKind::push, TransitionDirection::fromTop), "halves.gif", PictureType::gif, true);
  picture(scene(4, kBlack, TransitionKind::fade), "halves.jpg", PictureType::jpeg, false);
  scene(5, kGreen, TransitionKind::curtain, TransitionDirection::fromLeft);
  scene(6, kBlue, TransitionKind::curtain, TransitionDirection::fromLeft)->doublePiece = 1;
  SceneRecord* vertical = scene(7, kYellow, TransitionKind::curtain, TransitionDirection::fromLeft);
  vertical->doublePiece = vertical->verticalPieces = 1;
  scene(8, kCyan, TransitionKind::irisEllipse);
  scene(9, kMagenta, TransitionKind::irisRectangle);
  SceneRecord* strips = scene(10, kWhite, TransitionKind::strips);
  strips->pieceCount() = 4;
  strips->verticalPieces = 1;
  SceneRecord* grid = scene(11, kDarkGreen, TransitionKind::grid);
  grid->pieceCount() = grid->pieceColumns() = 2;
  grid->transitionParams[4] = 128;  // first set navy
  grid->transitionColour = {255, 128, 0};  // second set orange
  grid->gridCells[0][0] = 1;
  scene(12, kDarkRed, TransitionKind::coverFade, TransitionDirection::fromRight);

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
  checks[3] = {{100, 50, kRed}};
  // Cover from the left, half way: the gradient's right half on the left.
  checks[transitionFrame(2, 5)] = {{150, 50, kRed}, {95, 50, {0, 0, 255}, 40}};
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
  checks[transitionFrame(5, 4)] = {{100, 50, kBlack}, {190, 50, {0, 0, 255}, 40}};
  checks[transitionFrame(5, 9)] = {{100, 50, kGreen}, {5, 50, kGreen}};
  // Double curtain, left and right halves: 20 pixels a frame each.
  checks[transitionFrame(6, 4)] = {{40, 50, kBlack}, {150, 50, kBlack}, {100, 50, kGreen}};
  // Double curtain, top and bottom halves: 10 pixels a frame each.
  checks[transitionFrame(7, 4)] = {{100, 20, kBlack}, {100, 80, kBlack}, {100, 50, kBlue}};
  // Iris: a 120-pixel circle (scale 4 x 3) around the centre, first over the
  // old scene, then over the new one.
  checks[transitionFrame(8, 2)] = {{100, 50, kYellow}, {5, 5, kBlack}};
  checks[transitionFrame(8, 8)] = {{100, 50, kCyan}, {5, 5, kBlack}, {100, 5, kCyan}};
  checks[transitionFrame(9, 8)] = {{100, 50, kMagenta}, {10, 50, kBlack}, {150, 95, kMagenta}};
  // Strips: 60 % of each 50-pixel band from its left edge.
  checks[transitionFrame(10, 2)] = {{10, 50, kBlack}, {45, 50, kMagenta}, {60, 50, kBlack}};
  checks[transitionFrame(10, 7)] = {{10, 50, kBlack}, {45, 50, kWhite}};
  // Grid: closed on frame 4 (the marked cell in the second colour), 40 % open on frame 8.
  checks[transitionFrame(11, 4)] = {{50, 25, kOrange}, {150, 75, kNavy}, {150, 25, kNavy}};
  checks[transitionFrame(11, 8)] = {{150, 75, kNavy}, {110, 60, kDarkGreen}, {50, 25, kOrange}};
  // Cover and fade from the right, half way.
  checks[transitionFrame(12, 5)] = {{50, 50, kDarkGreen}, {150, 50, {64, 64, 0}, 20}};

  std::vector<int> frames;
  for (const auto& [frame, unused] : checks) frames.push_back(frame);
  std::string error;
  const auto rendered = test::renderFrames(swf, frames, error);
  ASSERT_EQ(rendered.size(), frames.size()) << error;
  for (const auto& [frame, points] : checks) {
    const test::RenderedFrame& picture = rendered.at(frame);
    ASSERT_EQ(picture.width, kWidth) << frame;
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
