/*
 * Runs single effects frame by frame through evaluateEffect at 10 frames a second and checks what
 * they leave on the effect and on the object. EffectRun bundles the effect record, the object's
 * running state and a PathState that evaluateEffect carries from call to call. Frames are
 * therefore evaluated in order from the effect's start. Each test starts its effect in state 2
 * and, where the effect ends, expects state 3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "compiler/EffectEvaluator.h"
#include "compiler/MatrixTerms.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

// At 10 frames a second, a 2-second track ends at frame 20.
constexpr int rate = 10;

// One effect on one object, evaluated frame by frame from its start.
struct EffectRun {
  EffectRecord effect;
  ObjectRun object;
  PathState path;

  explicit EffectRun(int kind) {
    effect.effectKind = kind;
    effect.state = 2;
  }
  void at(int u) { evaluateEffect(effect, object, u, rate, path); }
  // Always starts again at frame 0, so calling through() after earlier calls repeats frames
  // already run.
  void through(int last) {
    for (int u = 0; u <= last; ++u) at(u);
  }
};

// value0 and value1 both hold the start, value2 the end, and time3 the length; the other times
// keep their defaults.
void ramp(ValueTrack& track, float from, float to, float seconds) {
  track.value0 = from;
  track.value1 = from;
  track.value2 = to;
  track.time3 = seconds;
}

TEST(Effects, ScaleReachesItsEndExactlyWhenItsTimeIsUp) {
  EffectRun run(EffectKind::scale);
  // Scale tracks count in percent: 100 gives a factor of 1.
  ramp(run.effect.tracks[trackScaleX], 0, 100, 2.0f);
  ramp(run.effect.tracks[trackScaleY], 0, 100, 2.0f);
  run.through(19);
  EXPECT_LT(run.object.scaleFactorX, 1.0f);
  run.at(20);
  EXPECT_FLOAT_EQ(run.object.scaleFactorX, 1.0f);
  EXPECT_FLOAT_EQ(run.object.scaleFactorY, 1.0f);
  EXPECT_EQ(run.effect.state, 3);
}

TEST(Effects, ThreePhasesHitTheirValuesAtTheMarks) {
  EffectRun run(EffectKind::opacity);
  ValueTrack& track = run.effect.tracks[trackOpacity];
  // Values 10, 50, 90, accels -2 and 3, and three 1-second times. The value rises to 50 by frame
  // 10, holds until frame 20, then reaches 90 at frame 30.
  track = {10, 50, 90, -2, 3, 1.0f, 1.0f, 1.0f};
  const struct { int u; float value; } marks[] = {{0, 10}, {10, 50}, {15, 50}, {20, 50}, {30, 90}};
  int u = 0;
  for (const auto& mark : marks) {
    // u is not reset, so each mark continues from the frame after the last one.
    for (; u <= mark.u; ++u) run.at(u);
    EXPECT_FLOAT_EQ(run.effect.opacityValue, mark.value) << mark.u;
    // The integer copy of the value is truncated from the float.
    EXPECT_EQ(run.effect.kindParams19[3], static_cast<int>(mark.value));
  }
  // Ease-out (accel -2) lags behind a straight line, ease-in (accel 3) leads it.
  EffectRun check(EffectKind::opacity);
  check.effect.tracks[trackOpacity] = track;
  check.through(5);
  // A straight line from 10 to 50 would be at 30 by frame 5.
  EXPECT_LT(check.effect.opacityValue, 30.0f);
  check.through(25);
  // Frame 25 is half way from 50 to 90, where a straight line would be at 70.
  EXPECT_GT(check.effect.opacityValue, 70.0f);
}

TEST(Effects, ForwardReverseRunsForwardThenBackThenHoldsTheStart) {
  EffectRun run(EffectKind::opacity);
  // Pattern 1 is forward then reverse, two passes.
  run.effect.pattern = 1;
  run.effect.repeatCount = 2;
  ValueTrack& track = run.effect.tracks[trackOpacity];
  track.value0 = 0;
  track.value1 = 100;
  track.value2 = 100;
  track.time1 = 1.0f;
  std::vector<float> seen;
  for (int u = 0; u <= 25; ++u) {
    // Once the effect reports state 3 it is no longer evaluated, so the value recorded from then
    // on is the last one.
    if (run.effect.state == 2) run.at(u);
    seen.push_back(run.effect.opacityValue);
  }
  EXPECT_FLOAT_EQ(seen[10], 100.0f);
  EXPECT_EQ(run.effect.reverse, 1);
  for (int u = 11; u <= 20; ++u) EXPECT_LT(seen[u], seen[u - 1]) << u;
  EXPECT_FLOAT_EQ(seen[20], 0.0f);
  EXPECT_FLOAT_EQ(seen[25], 0.0f);
  EXPECT_EQ(run.effect.state, 3);
  // The way back retraces the way there.
  EXPECT_FLOAT_EQ(seen[13], seen[7]);
}

TEST(Effects, ForwardPatternRestartsEachPass) {
  EffectRun run(EffectKind::opacity);
  run.effect.repeatCount = 2;
  ramp(run.effect.tracks[trackOpacity], 0, 100, 1.0f);
  // After its first pass ends at frame 10, the effect starts over, so frame 11 is near the start
  // again.
  run.through(11);
  EXPECT_LT(run.effect.opacityValue, 50.0f);
  run.through(20);
  EXPECT_FLOAT_EQ(run.effect.opacityValue, 100.0f);
  EXPECT_EQ(run.effect.state, 3);
}

TEST(Effects, EffectWithoutTimeKeepsItsStartValue) {
  EffectRun run(EffectKind::opacity);
  // With every time at zero, the value stays at value0 on every frame.
  run.effect.tracks[trackOpacity] = {40, 70, 90, 0, 0, 0, 0, 0};
  run.through(5);
  EXPECT_FLOAT_EQ(run.effect.opacityValue, 40.0f);
}

TEST(Effects, RotateAxes) {
  const struct { int axis; float angle; MatrixTerms terms; float rotation; } cases[] = {
      {3, 90, {0, 1, 0, 0}, 90},   {3, 180, {-1, 1, 0, 0}, 180}, {3, 270, {0, 1, 0, 0}, 270},
      {4, 180, {1, -1, 0, 0}, 180}, {6, 90, {0, 0, 1, -1}, 90},   {6, 30, {0.866025f, 0.866025f, 0.5f, -0.5f}, 30},
  };
  for (const auto& c : cases) {
    EffectRun run(EffectKind::rotate);
    run.effect.rotateAxis = c.axis;
    run.effect.tracks[trackRotateA].value0 = c.angle;
    run.effect.tracks[trackRotateB].value0 = c.angle;
    run.at(0);
    const ObjectRun& o = run.object;
    EXPECT_NEAR(o.scaleX, c.terms.scaleX, 1e-5) << c.axis << " " << c.angle;
    EXPECT_NEAR(o.scaleY, c.terms.scaleY, 1e-5) << c.axis << " " << c.angle;
    EXPECT_NEAR(o.rotate0, c.terms.rotate0, 1e-5) << c.axis << " " << c.angle;
    EXPECT_NEAR(o.rotate1, c.terms.rotate1, 1e-5) << c.axis << " " << c.angle;
    EXPECT_FLOAT_EQ(o.rotation, c.rotation);
    EXPECT_EQ(o.rotateAxis, c.axis);
  }
  // Axis 5 leaves the matrix at identity.
  EffectRun still(EffectKind::rotate);
  still.effect.rotateAxis = 5;
  still.effect.tracks[trackRotateA].value0 = 90;
  still.at(0);
  EXPECT_FLOAT_EQ(still.object.scaleX, 1.0f);
  EXPECT_FLOAT_EQ(still.object.rotate0, 0.0f);
}

TEST(Effects, SkewColourAndBrightness) {
  EffectRun skew(EffectKind::skew);
  skew.effect.tracks[trackSkew].value0 = 45;
  skew.at(0);
  // 0.01745329 is pi/180, so the skew angle is converted from degrees to radians.
  EXPECT_FLOAT_EQ(skew.object.rotate1, 45 * 0.01745329f);
  EXPECT_FLOAT_EQ(skew.object.skew, 45.0f);

  EffectRun colour(EffectKind::colour);
  ramp(colour.effect.tracks[trackRed], 0, 200, 1.0f);
  // A steady 30.7 gives a multiplier of 30, truncated.
  colour.effect.tracks[trackGreen].value0 = colour.effect.tracks[trackGreen].value1 = 30.7f;
  colour.through(10);
  EXPECT_EQ(colour.object.redMult, 200);
  EXPECT_EQ(colour.object.greenMult, 30);

  // Brightness keeps the hue and saturation of the multipliers it starts from.
  EffectRun brightness(EffectKind::brightness);
  brightness.object.redMult = 255;
  brightness.object.greenMult = 0;
  brightness.object.blueMult = 0;
  // From red 255 at lightness 50 down to 25: at 25 the red multiplier is half of 255, truncated to
  // 127.
  ramp(brightness.effect.tracks[trackBrightness], 50, 25, 1.0f);
  brightness.at(0);
  EXPECT_EQ(brightness.object.redMult, 255);
  EXPECT_EQ(brightness.object.greenMult, 0);
  brightness.through(10);
  EXPECT_EQ(brightness.effect.brightnessLightness, 25);
  EXPECT_EQ(brightness.object.redMult, 127);
  EXPECT_EQ(brightness.object.blueMult, 0);
}

TEST(Effects, HideLastsItsDurationAfterItsStart) {
  EffectRun run(EffectKind::hide);
  // Half a second is 5 frames at this rate.
  run.effect.duration = 0.5f;
  std::vector<int> hidden;
  for (int frame = 3; frame <= 10; ++frame) {
    evaluateEffect(run.effect, run.object, frame, rate, run.path);
    hidden.push_back(run.effect.hidden);
  }
  // The first call, at frame 3, only starts the effect; frames 4 to 7 are hidden and frame 8 shows
  // again.
  EXPECT_EQ(hidden, (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 0}));
}

TEST(Effects, StraightPathWithForwardReverse) {
  EffectRun run(EffectKind::straightPath);
  // Each point is x, y, accel and seconds. 10.7 is cut to 10, and the 1-second time on point 0
  // sets the leg's length.
  run.effect.points[0] = {10.7f, 20, 0, 1.0f};
  run.effect.points[1] = {110, 20, 0, 0};
  run.effect.pattern = 1;
  run.effect.repeatCount = 2;
  run.at(0);
  EXPECT_FLOAT_EQ(run.object.x, 10.0f);  // whole pixels
  run.through(10);
  // At 10 frames a second the one-second leg reaches the far end at frame 10.
  EXPECT_FLOAT_EQ(run.object.x, 110.0f);
  run.at(11);  // the turn: no move on this frame
  EXPECT_FLOAT_EQ(run.object.x, 110.0f);
  run.at(15);
  EXPECT_GT(run.object.x, 10.0f);
  EXPECT_LT(run.object.x, 110.0f);
  run.through(25);
  EXPECT_FLOAT_EQ(run.object.x, 10.0f);
  EXPECT_EQ(run.effect.state, 2);  // paths never finish
}

TEST(Effects, CurvedPathPassesNearItsControlPoint) {
  EffectRun run(EffectKind::curvedPath);
  // Runs from points[0] to points[1], with points[2] as the control point.
  run.effect.points[0] = {0, 0, 0, 1.0f};
  run.effect.points[1] = {100, 0, 0, 0};
  run.effect.points[2] = {50, 100, 0, 0};
  run.through(10);
  EXPECT_FLOAT_EQ(run.object.x, 100.0f);
  EXPECT_FLOAT_EQ(run.object.y, 0.0f);
  EffectRun half(EffectKind::curvedPath);
  half.effect.points[0] = {0, 0, -5, 1.0f};  // accel -5: t = g(0.5^9) is small
  half.effect.points[1] = {100, 0, 0, 0};
  half.effect.points[2] = {50, 100, 0, 0};
  half.through(5);
  EXPECT_LT(half.object.x, 5.0f);
}

TEST(Effects, CircularPathTurnsAboutPointOne) {
  for (int mode : {0, 1, 2}) {
    EffectRun run(EffectKind::circularPath);
    run.effect.points[0] = {100, 150, 0, 1.0f};  // start, below the centre
    run.effect.points[1] = {100, 100, 0, 0};     // centre
    run.effect.kindMode11 = mode;
    for (int u = 0; u <= 10; ++u) {
      run.at(u);
      EXPECT_NEAR(std::hypot(run.object.x - 100, run.object.y - 100), 50.0, 1e-3) << mode << " " << u;
      // A quarter of the way: anticlockwise on the screen goes right, clockwise left.
      if (u == 2) {
        EXPECT_EQ(run.object.x > 100, mode != 1) << mode;
      }
    }
    // One whole turn, or there and back, ends where it began.
    EXPECT_NEAR(run.object.x, 100.0f, 1e-3) << mode;
    EXPECT_NEAR(run.object.y, 150.0f, 1e-3) << mode;
  }
  EffectRun twice(EffectKind::circularPath);
  twice.effect.points[0] = {100, 150, 0, 1.0f};
  twice.effect.points[1] = {100, 100, 0, 0};
  // Two turns in place of one.
  twice.effect.kindParam11 = 2;
  twice.effect.kindMode11 = 2;
  twice.through(5);  // mode 2 turns back half way: here after about two turns
  EXPECT_NEAR(twice.object.y, 150.0f, 2.0f);
}

TEST(Effects, WavePathSwingsAcrossItsLine) {
  EffectRun run(EffectKind::wavePath);
  run.effect.points[0] = {0, 100, 0, 1.0f};
  run.effect.points[1] = {100, 100, 0, 0};
  // With one wave of 10 pixels, the spread between lowest and highest is more than 15 and at most
  // 20.
  run.effect.kindParams12 = {1, 10};  // one wave of 10 pixels
  std::vector<float> ys;
  for (int u = 0; u <= 10; ++u) {
    run.at(u);
    ys.push_back(run.object.y);
  }
  EXPECT_FLOAT_EQ(run.object.x, 100.0f);
  EXPECT_NEAR(ys[10], 100.0f, 1e-3);
  const float lowest = *std::min_element(ys.begin(), ys.end());
  const float highest = *std::max_element(ys.begin(), ys.end());
  EXPECT_GT(highest - lowest, 15.0f);  // both sides
  EXPECT_LE(highest - lowest, 20.0f);
  EXPECT_LT(lowest, 100.0f);  // left of travel to the right is up the screen
}

TEST(Effects, MultiPointPathSpreadsTimeByLength) {
  EffectRun run(EffectKind::multiPointPath);
  run.effect.points[0] = {0, 0, 0, 1.0f};
  run.effect.points[1] = {30, 0, 0, 0};
  // Every point after the second is (30, 10), so later segments have no length.
  for (int i = 2; i < pathPointCount; ++i) run.effect.points[i] = {30, 10, 0, 0};
  // 40 pixels in all over 10 frames; the default ease-out makes early frames short.
  run.through(10);
  EXPECT_FLOAT_EQ(run.object.x, 30.0f);
  EXPECT_FLOAT_EQ(run.object.y, 10.0f);
  EffectRun straight(EffectKind::multiPointPath);
  straight.effect.points = run.effect.points;
  straight.through(7);
  // g(0.7^0.7) = 0.6: 24 of the 40 pixels, still on the first segment.
  EXPECT_NEAR(straight.object.x, 40.0f * ((std::exp(std::pow(0.7, 0.7)) - 1) / (std::exp(1.0) - 1)), 1e-3);
  EXPECT_FLOAT_EQ(straight.object.y, 0.0f);
}

}  // namespace
}  // namespace vimbel
