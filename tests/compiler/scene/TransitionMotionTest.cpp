/*
 * Unit tests for the transition motion formulas: frame counts and the halfway frame, per-frame
 * offsets for cover, push and fade, curtain placements, iris scale, and strip and grid coverage.
 * Most cases use oneSecond, a 320 × 240 stage at 10 fps for one second. That gives 10 frames with
 * halfway frame 5, a horizontal step of 32 pixels and a vertical step of 24.
 */
#include "compiler/scene/TransitionMotion.h"

#include <gtest/gtest.h>

namespace vimbel {
namespace {

// The fields are stage width, stage height, frame rate and seconds.
const TransitionTiming oneSecond{320, 240, 10, 1.0};

// Model times are single precision, and so is the frame arithmetic: 1.4f x 10
// is 14 frames, not the 13 that double precision gives.
TEST(TransitionMotion, FramesAndHalfwayFrameInSinglePrecision) {
  const struct {
    double seconds;
    int frameRate;
    int frames;
    int halfway;
  } cases[] = {{1.4f, 10, 14, 7}, {2.8f, 10, 28, 14}, {0.7f, 20, 14, 7}, {1.0f, 10, 10, 5}, {0.3f, 10, 3, 1}};
  for (const auto& c : cases) {
    const TransitionTiming timing{320, 240, c.frameRate, c.seconds};
    EXPECT_EQ(timing.frames(), c.frames) << c.seconds;
    EXPECT_EQ(timing.halfwayFrame(), c.halfway) << c.seconds;
  }
}

TEST(TransitionMotion, CoverFromLeftSlidesInThirtyTwoPixelsAFrame) {
  for (int t = 0; t < 10; ++t) {
    // Frame 0 starts a full stage width off the left, e.g. t = 3 gives -320 + 96 = -224.
    EXPECT_EQ(transitionOffsets(TransitionKind::cover, TransitionDirection::fromLeft, oneSecond, t),
              (FrameOffsets{-320 + 32 * t, 0, 0}));
  }
  // From the top, t = 3 gives -240 + 3 × 24 = -168. A push from the bottom mirrors this to +168,
  // and a cover from the right gives 320 - 96 = 224.
  EXPECT_EQ(transitionOffsets(TransitionKind::cover, TransitionDirection::fromTop, oneSecond, 3), (FrameOffsets{0, -168, 0}));
  EXPECT_EQ(transitionOffsets(TransitionKind::push, TransitionDirection::fromBottom, oneSecond, 3), (FrameOffsets{0, 168, 0}));
  EXPECT_EQ(transitionOffsets(TransitionKind::cover, TransitionDirection::fromRight, oneSecond, 3), (FrameOffsets{224, 0, 0}));
  // The pushed old scene moves the same distance the other way: 3 × 32 to the left, or 3 × 24
  // down.
  EXPECT_EQ(pushedSceneOffsets(TransitionDirection::fromRight, oneSecond, 3), (FrameOffsets{-96, 0, 0}));
  EXPECT_EQ(pushedSceneOffsets(TransitionDirection::fromTop, oneSecond, 3), (FrameOffsets{0, 72, 0}));
}

TEST(TransitionMotion, FadeRisesTenPercentAFrame) {
  for (int t = 0; t < 10; ++t) {
    // The alpha offset starts at -100 and rises 10 each frame.
    EXPECT_EQ(transitionOffsets(TransitionKind::fade, TransitionDirection::fromLeft, oneSecond, t),
              (FrameOffsets{0, 0, -100 + 10 * t}));
  }
  // coverFade adds both motions: frame 5 gives -320 + 160 and -100 + 50.
  EXPECT_EQ(transitionOffsets(TransitionKind::coverFade, TransitionDirection::fromLeft, oneSecond, 5),
            (FrameOffsets{-160, 0, -50}));
  // These kinds move nothing through offsets.
  for (int kind : {0, 1, 2, 3, 5, 8, 9, 11}) {
    EXPECT_EQ(transitionOffsets(kind, TransitionDirection::fromLeft, oneSecond, 4), FrameOffsets{}) << kind;
  }
}

TEST(TransitionMotion, ATransitionWithoutTimeCompletesInItsOneFrame) {
  const TransitionTiming instant{320, 240, 10, 0.0};
  // With no time, the transition still fits in one frame: step(320) gives 320000, and fade starts
  // at the full -100.
  EXPECT_EQ(instant.step(320), 320000);
  EXPECT_EQ(transitionOffsets(TransitionKind::fade, TransitionDirection::fromLeft, instant, 0).dAlpha, -100);
}

TEST(TransitionMotion, SingleCurtainClosesUntilHalfwayThenOpens) {
  // Step 2H / 10 = 48 pixels; halfway frame 5: frames 1-4 close, 5-9 open.
  const auto y = [](int t) {
    return curtainPlacements(TransitionDirection::fromTop, false, false, false, oneSecond, t).at(0).y;
  };
  EXPECT_DOUBLE_EQ(y(0), -120);
  EXPECT_DOUBLE_EQ(y(4), -120 + 4 * 48);
  // At the halfway frame it turns back: four closing steps and one opening step leave 3 × 48. By
  // frame 9 it is one step beyond where it started.
  EXPECT_DOUBLE_EQ(y(5), -120 + 3 * 48);
  EXPECT_DOUBLE_EQ(y(9), -120 - 1 * 48);
  // From the right, the piece starts at 320 + 160, just off the right edge.
  EXPECT_DOUBLE_EQ(curtainPlacements(TransitionDirection::fromRight, false, false, false, oneSecond, 0).at(0).x, 480);
}

TEST(TransitionMotion, FirstSceneCurtainOpensAtHalfSpeed) {
  const auto pieces = [](int t) {
    return curtainPlacements(TransitionDirection::fromLeft, true, false, true, oneSecond, t);
  };
  // On the first scene, the two halves start centred at 80 and 240 and part by 16 pixels a frame
  // each.
  EXPECT_DOUBLE_EQ(pieces(0)[0].x, 80);
  EXPECT_DOUBLE_EQ(pieces(0)[1].x, 240);
  EXPECT_DOUBLE_EQ(pieces(10)[0].x, 80 - 160);  // 10 frames of half a 32-pixel step
  EXPECT_DOUBLE_EQ(pieces(10)[1].x, 240 + 160);
}

TEST(TransitionMotion, DoubleCurtainHalvesMeetAlongTheirSplit) {
  const std::vector<PieceSize> halves = curtainPieceSizes(320, 240, true, true);
  ASSERT_EQ(halves.size(), 2u);
  // With both double and vertical set, the split gives two 120-high halves.
  EXPECT_EQ(halves[0].height, 120);
  // Split into top and bottom halves: they close vertically even from the left.
  const auto closed = curtainPlacements(TransitionDirection::fromLeft, true, true, false, TransitionTiming{320, 240, 10, 1.2}, 5);
  EXPECT_DOUBLE_EQ(closed[0].x, 160);
  EXPECT_DOUBLE_EQ(closed[0].y, 40);   // -60 + 5 x 20: frames 1-5 close, the halfway frame 6 opens
  EXPECT_DOUBLE_EQ(closed[1].y, 200);  // 300 - 5 x 20
  // A single curtain is one piece; double halves split side by side are each 160 wide.
  EXPECT_EQ(curtainPieceSizes(320, 240, false, true).size(), 1u);
  EXPECT_EQ(curtainPieceSizes(320, 240, true, false)[1].width, 160);
}

TEST(TransitionMotion, IrisShrinksToTheHalfwayFrameThenGrows) {
  const double s = 320 / (1.0 * 5 * 10);
  // Frame 0 is full size at 100. Frame 1 has 4 frames left to halfway, giving 4 × 6.4 = 25.6.
  // Frame 9 mirrors frame 1.
  EXPECT_DOUBLE_EQ(irisScale(false, oneSecond, 0), 100);
  EXPECT_DOUBLE_EQ(irisScale(false, oneSecond, 1), s * 4);
  EXPECT_DOUBLE_EQ(irisScale(false, oneSecond, 5), 0);
  EXPECT_DOUBLE_EQ(irisScale(false, oneSecond, 9), s * 4);
  EXPECT_DOUBLE_EQ(irisScale(true, oneSecond, 3), s * 3);
}

TEST(TransitionMotion, PiecesCloseByTheHalfwayFrameAndOpenAfterIt) {
  // Coverage climbs from 0.2 to 1.0 by frame 4, holds through halfway frame 5, and falls back to
  // 0.2 at frame 9. On the first scene it reaches 0 at frame 9.
  EXPECT_DOUBLE_EQ(pieceCoverage(false, oneSecond, 0), 0.2);
  EXPECT_DOUBLE_EQ(pieceCoverage(false, oneSecond, 4), 1.0);
  EXPECT_DOUBLE_EQ(pieceCoverage(false, oneSecond, 5), 1.0);
  EXPECT_DOUBLE_EQ(pieceCoverage(false, oneSecond, 9), 0.2);
  EXPECT_DOUBLE_EQ(pieceCoverage(true, oneSecond, 9), 0.0);

  // Strip 1 of 4 on a 320-wide stage at full coverage sits at x = 120.5 with scaleX 8.1.
  const PiecePlacement strip = stripPlacement(1, 4, true, 320, 240, 1.0);
  EXPECT_DOUBLE_EQ(strip.x, 80 + 40.5);
  EXPECT_DOUBLE_EQ(strip.scaleX, 8.1);
  EXPECT_DOUBLE_EQ(strip.scaleY, 1);
  // Cell (1, 2) of a 4 × 4 grid at half coverage sits at (200, 90).
  const PiecePlacement cell = gridCellPlacement(1, 2, 4, 4, 320, 240, 0.5);
  EXPECT_DOUBLE_EQ(cell.x, 200);
  EXPECT_DOUBLE_EQ(cell.y, 90);
  EXPECT_DOUBLE_EQ(cell.scaleX, 0.5 * 81 / 10);
  // stripCount is capped at maxStrips, and gridColumns(50) gives 20.
  EXPECT_EQ(stripCount(100000), maxStrips);
  EXPECT_EQ(gridColumns(50), 20);
}

}  // namespace
}  // namespace vimbel
