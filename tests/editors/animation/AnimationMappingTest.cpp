// The Animation editor's fields against its records: timing, patterns,
// rotation, totals and the round trip through the model.

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

using test::AnimationFixture;

// Both helpers dereference the lookup without a check. They are used only for names a started
// editor's movie holds.
const EffectRecord& effect(const Model& model, const char* name) { return *model.findEffect(name); }
const EventRecord& event(const Model& model, const char* name) { return *model.findEvent(name); }

// editor.start builds the default movie. Every effect exists and the flag is still clear. The
// stored rotate axis code 6 reads as axisZ.
TEST(AnimationMapping, DefaultMovieHasEveryRecordAndStartsUnchanged) {
  AnimationFixture f;
  EXPECT_FALSE(f.model.movieModified);
  for (const char* name : {AnimationName::path, AnimationName::rotate, AnimationName::scale,
                           AnimationName::opacity, AnimationName::hide, AnimationName::linkPath}) {
    ASSERT_NE(f.model.findEffect(name), nullptr) << name;
  }
  EXPECT_EQ(f.model.findObject(AnimationName::object)->objectKind(), ObjectKind::imageSequence);
  EXPECT_EQ(f.model.findAction(AnimationName::linkAction)->url, defaultLinkUrl);
  EXPECT_EQ(effect(f.model, AnimationName::rotate).rotateAxis, 6);
  EXPECT_EQ(f.dialog.rotationAxis, axisZ);
  EXPECT_EQ(f.model.currentMovieName, AnimationName::movie);
}

// Worked timing: the scene lasts 1.0 + 2.0 + 0.5 + 0.5 = 4.0 s, and each effect event starts after
// the 1.0 s wait. Hide starts at 1.0 + 2.0 + 0.5 = 3.5 s. With 10 frames a second, a forward path
// runs 2.0 − 0.1 = 1.9 s once. Forward-reverse runs 1.0 s twice, and its points sit at 1.9 / 2 =
// 0.95.
TEST(AnimationMapping, TimingOfWaitEffectHoldAndCleared) {
  for (const int pattern : {patternForward, patternForwardReverse}) {
    SCOPED_TRACE(pattern);
    AnimationFixture f;
    f.dialog.wait = 1.0f;
    f.dialog.effect = 2.0f;
    f.dialog.hold = 0.5f;
    f.dialog.cleared = 0.5f;
    f.dialog.frameRate = 10;
    f.dialog.pathPattern = pattern;
    animationDialogToModel(f.model, f.dialog);

    EXPECT_FLOAT_EQ(f.model.findScene(AnimationName::scene)->duration, 4.0f);
    for (const char* name : {AnimationName::pathEvent, AnimationName::rotateEvent,
                             AnimationName::scaleEvent, AnimationName::opacityEvent}) {
      EXPECT_FLOAT_EQ(event(f.model, name).startTime, 1.0f) << name;
    }
    EXPECT_EQ(effect(f.model, AnimationName::hide).active, 1);
    EXPECT_FLOAT_EQ(event(f.model, AnimationName::hideEvent).startTime, 3.5f);

    const EffectRecord& path = effect(f.model, AnimationName::path);
    const bool reverse = pattern == patternForwardReverse;
    EXPECT_EQ(path.repeatCount, reverse ? 2 : 1);
    EXPECT_FLOAT_EQ(path.duration, reverse ? 1.0f : 1.9f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(path.points[i].time, reverse ? 0.95f : 1.9f);

    // Reading back gives the same timing whatever the pattern.
    AnimationDialog read = f.dialog;
    // Zeroed so that the values read back can only come from the model.
    read.wait = read.effect = read.hold = read.cleared = 0.0f;
    animationModelToDialog(f.model, read);
    EXPECT_NEAR(read.wait, 1.0f, 1e-5);
    EXPECT_NEAR(read.effect, 2.0f, 1e-5);
    EXPECT_NEAR(read.hold, 0.5f, 1e-5);
    EXPECT_NEAR(read.cleared, 0.5f, 1e-5);
    EXPECT_EQ(read.pathPattern, pattern);
  }
}

// A cleared time of zero turns the hide effect off rather than starting it at the scene's end.
TEST(AnimationMapping, NoClearedTimeLeavesTheHideOff) {
  AnimationFixture f;
  f.dialog.cleared = 0.0f;
  animationDialogToModel(f.model, f.dialog);
  EXPECT_EQ(effect(f.model, AnimationName::hide).active, 0);
}

// Forward-reverse scale over 3.0 s at 10 frames a second runs twice for 1.5 s, with the last key
// at (3.0 − 0.1) / 2 = 1.45. Forward opacity runs once for 2.9 s.
TEST(AnimationMapping, ScaleAndOpacityPatterns) {
  AnimationFixture f;
  f.dialog.effect = 3.0f;
  f.dialog.frameRate = 10;
  f.dialog.scaleOn = true;
  f.dialog.scaleStartX = 10;
  f.dialog.scaleEndY = 250.0f;
  f.dialog.scalePattern = patternForwardReverse;
  f.dialog.opacityOn = true;
  f.dialog.opacityStart = 20;
  animationDialogToModel(f.model, f.dialog);

  const EffectRecord& scale = effect(f.model, AnimationName::scale);
  EXPECT_EQ(scale.active, 1);
  EXPECT_EQ(scale.repeatCount, 2);
  EXPECT_FLOAT_EQ(scale.duration, 1.5f);
  EXPECT_FLOAT_EQ(scale.tracks[trackScaleX].time3, 1.45f);
  EXPECT_FLOAT_EQ(scale.tracks[trackScaleX].value1, 10.0f);
  EXPECT_FLOAT_EQ(scale.tracks[trackScaleY].value2, 250.0f);
  const EffectRecord& opacity = effect(f.model, AnimationName::opacity);
  EXPECT_EQ(opacity.repeatCount, 1);
  EXPECT_FLOAT_EQ(opacity.duration, 2.9f);
  EXPECT_FLOAT_EQ(opacity.tracks[trackOpacity].time3, 2.9f);

  // A fresh dialog, so that each read value shows what the model stored.
  AnimationDialog read;
  animationModelToDialog(f.model, read);
  EXPECT_EQ(read.scalePattern, patternForwardReverse);
  EXPECT_EQ(read.opacityPattern, patternForward);
  EXPECT_EQ(read.scaleStartX, 10);
  EXPECT_EQ(read.opacityStart, 20);
  EXPECT_TRUE(read.scaleOn && read.opacityOn);
}

// Revolutions are stored as degrees on both rotate tracks: 3 × 360 = 1080. Reading back divides to
// 3 again and turns rotation on.
TEST(AnimationMapping, RevolutionsBecomeDegreesAndReadBack) {
  AnimationFixture f;
  f.dialog.revolutions = 3;
  f.dialog.rotateOn = true;
  animationDialogToModel(f.model, f.dialog);
  const EffectRecord& rotate = effect(f.model, AnimationName::rotate);
  EXPECT_FLOAT_EQ(rotate.tracks[trackRotateA].value2, 1080.0f);
  EXPECT_FLOAT_EQ(rotate.tracks[trackRotateB].value2, 1080.0f);
  AnimationDialog read;
  animationModelToDialog(f.model, read);
  EXPECT_EQ(read.revolutions, 3);
  EXPECT_TRUE(read.rotateOn);
}

// Writing gives codes 3, 4 and 6 for X, Y and Z. Reading also maps code 5 to Z, so two stored
// codes give the Z button.
TEST(AnimationMapping, AxisButtonsAndStoredAxes) {
  const struct {
    int axis;
    int code;
  } written[] = {{axisX, 3}, {axisY, 4}, {axisZ, 6}};
  for (const auto& c : written) {
    AnimationFixture f;
    f.dialog.rotationAxis = c.axis;
    animationDialogToModel(f.model, f.dialog);
    EXPECT_EQ(effect(f.model, AnimationName::rotate).rotateAxis, c.code);
  }
  const struct {
    int code;
    int axis;
  } read[] = {{3, axisX}, {4, axisY}, {5, axisZ}, {6, axisZ}};
  for (const auto& c : read) {
    AnimationFixture f;
    f.model.findEffect(AnimationName::rotate)->rotateAxis = c.code;
    animationModelToDialog(f.model, f.dialog);
    EXPECT_EQ(f.dialog.rotationAxis, c.axis) << c.code;
  }
}

// Six images at 0.5 s make a 3.0 s loop. Two counted loops total 6.0 s with "=". Continuous shows
// one loop, 3.0 s, with ">" since it keeps going. chooseLoopsMode alone recomputes the total and
// marks the movie changed.
TEST(AnimationMapping, TotalsWithCountedAndContinuousLoops) {
  AnimationFixture f;
  for (int i = 0; i < 6; ++i) f.dialog.imageFiles[i] = "p" + std::to_string(i) + ".gif";
  f.dialog.secondsPerImage = 0.5f;
  f.dialog.loops = 2;
  chooseLoopsMode(f.session, loopsCounted);
  animationDialogToModel(f.model, f.dialog);
  EXPECT_FLOAT_EQ(f.dialog.totalSequence, 6.0f);
  EXPECT_EQ(totalSequenceLabel(f.dialog), "Total Sequence Duration =");
  chooseLoopsMode(f.session, loopsContinuous);
  EXPECT_FLOAT_EQ(f.dialog.totalSequence, 3.0f);
  EXPECT_EQ(totalSequenceLabel(f.dialog), "Total Sequence Duration >");
  EXPECT_TRUE(f.model.movieModified);
}

// The link covers the movie. Its path point sits at half the width, 401 / 2 = 200.5; the odd width
// shows the half is not rounded.
TEST(AnimationMapping, LinkCoversTheMovie) {
  AnimationFixture f;
  f.dialog.linkOn = true;
  f.dialog.url = "https://example.org/a";
  f.dialog.targetWindow = "_top";
  f.dialog.width = 401;
  f.dialog.height = 100;
  f.dialog.wait = 1.0f;
  animationDialogToModel(f.model, f.dialog);
  const ObjectRecord& link = *f.model.findObject(AnimationName::link);
  EXPECT_EQ(link.active, 1);
  EXPECT_EQ(link.buttonActions[1].url, "https://example.org/a");
  EXPECT_EQ(link.objectWidth(), 401);
  const EffectRecord& path = effect(f.model, AnimationName::linkPath);
  EXPECT_FLOAT_EQ(path.points[0].x, 200.5f);
  EXPECT_FLOAT_EQ(path.points[0].time, 3.0f);
  EXPECT_EQ(f.model.findAction(AnimationName::linkAction)->targetWindow, "_top");
}

// After model.clear the movie record is gone. Writing the fields makes it again with their width
// and images.
TEST(AnimationMapping, AMissingMovieIsMadeAgainFromTheFields) {
  AnimationFixture f;
  f.dialog.width = 200;
  f.dialog.imageFiles[0] = "a.gif";
  f.model.clear();
  animationDialogToModel(f.model, f.dialog);
  ASSERT_NE(f.model.findMovie(AnimationName::movie), nullptr);
  EXPECT_EQ(f.model.findMovie(AnimationName::movie)->width, 200);
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageFiles[0], "a.gif");
}

// Zero is refused with a notice and the previous rate, 10, stays. A valid rate of 12 is then
// taken.
TEST(AnimationMapping, ZeroFrameRateIsRefused) {
  AnimationFixture f;
  EXPECT_FALSE(setAnimationFrameRate(f.session, 0));
  EXPECT_EQ(f.dialog.frameRate, 10);
  EXPECT_EQ(f.ui.texts("notice"),
            std::vector<std::string>{"The frame rate must be at least 1 frame per second."});
  EXPECT_TRUE(setAnimationFrameRate(f.session, 12));
  EXPECT_EQ(f.dialog.frameRate, 12);
}

}  // namespace
}  // namespace vimbel
