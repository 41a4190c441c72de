/*
 * Tests how each text effect entry sets up a screen's effect records: which of the opacity,
 * rotate, scale and clone effects are switched on, the path effect's kind, and the value tracks,
 * spans and event start times. applyBannerTextEffect writes the records for a given screen, entry
 * and piece count. chooseBannerTextEffect also sets the screen's timing fields and path points and
 * recomputes its total. The fixture helpers look up screen 1's records by role name.
 */
#include <gtest/gtest.h>

#include "editors/banner/BannerDialogToModel.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

class BannerTextEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { startBannerEditor(model, dialog); }

  EffectRecord& effect(const std::string& role) {
    // Dereferences the lookup, so the role must name a record that startBannerEditor created.
    return *model.findEffect("Banner Vimbel " + role + " 1");
  }
  EventRecord& event(const std::string& role) {
    return *model.findEvent("Banner Vimbel " + role + " Event 1");
  }

  Model model;
  BannerDialog dialog;
};

void expectTrack(const ValueTrack& track, std::array<float, 6> want) {
  // A value track is checked as three values followed by three times.
  EXPECT_FLOAT_EQ(track.value0, want[0]);
  EXPECT_FLOAT_EQ(track.value1, want[1]);
  EXPECT_FLOAT_EQ(track.value2, want[2]);
  EXPECT_FLOAT_EQ(track.time1, want[3]);
  EXPECT_FLOAT_EQ(track.time2, want[4]);
  EXPECT_FLOAT_EQ(track.time3, want[5]);
}

TEST_F(BannerTextEffectsTest, BlinkRunsOpacityDownAndUpOnce) {
  dialog.screen(1).effectDuration = 2;
  // The last argument is the piece count. Blink takes opacity from 100 to 0 and back to 100, with
  // times 0.5, 1.0 and 0.5 adding up to the 2-second duration.
  applyBannerTextEffect(model, dialog.screen(1), 1, 1, 5);
  const EffectRecord& opacity = effect("Opacity");
  EXPECT_EQ(opacity.active, 1);
  EXPECT_EQ(opacity.pattern, 0);
  EXPECT_EQ(opacity.repeatCount, 1);
  EXPECT_FLOAT_EQ(opacity.duration, 2);
  expectTrack(opacity.tracks[trackOpacity], {100, 0, 100, 0.5f, 1.0f, 0.5f});
}

TEST_F(BannerTextEffectsTest, RippleBreaksFiveLettersOverTheirSpan) {
  BannerScreen& fields = dialog.screen(1);
  fields.effectDuration = 3;
  fields.delay = 0.25f;
  // Five pieces, 0.25 apart: the clone spans 3 + 5 × 0.25 = 4.25, while the scale itself lasts 3,
  // split into 1.5 and 1.5.
  applyBannerTextEffect(model, fields, 1, 8, 5);
  expectTrack(effect("Scale").tracks[trackScaleX], {100, 20, 100, 1.5f, 0, 1.5f});
  expectTrack(effect("Scale").tracks[trackScaleY], {100, 600, 100, 1.5f, 0, 1.5f});
  const EffectRecord& clone = effect("Clone");
  EXPECT_EQ(clone.active, 1);
  EXPECT_EQ(clone.cloneCount, 5);
  EXPECT_EQ(clone.pieceScale, 1);
  for (float span : {clone.duration, clone.pathSpan, clone.scaleSpan}) EXPECT_FLOAT_EQ(span, 4.25f);
  EXPECT_FLOAT_EQ(clone.scaleDuration, 3);
  EXPECT_FLOAT_EQ(clone.scaleXBlock.p5, 0.25f);
}

TEST_F(BannerTextEffectsTest, TypewriterAfterBlinkKeepsBlinksOpacityValues) {
  dialog.screen(1).effectDuration = 2;
  applyBannerTextEffect(model, dialog.screen(1), 1, 1, 5);
  dialog.screen(1).effectDuration = 0.1f;
  // Switching to typewriter keeps blink's values and first two times; only the last time becomes
  // the new 0.1 duration, and the pattern becomes 1.
  applyBannerTextEffect(model, dialog.screen(1), 1, 14, 5);
  const EffectRecord& opacity = effect("Opacity");
  expectTrack(opacity.tracks[trackOpacity], {100, 0, 100, 0.5f, 1.0f, 0.1f});
  EXPECT_EQ(opacity.pattern, 1);
  EXPECT_EQ(effect("Clone").pieceOpacity, 1);
}

TEST_F(BannerTextEffectsTest, StationaryMovesOnlyThePathEvent) {
  for (const char* role : {"Opacity", "Rotate", "Scale", "Clone", "Path", "Hide"})
    event(role).startTime = 9;
  dialog.screen(1).wait = 1.5f;
  // Stationary switches off the four effects and moves only the path event to the wait, 1.5; the
  // other events keep the 9 set above.
  applyBannerTextEffect(model, dialog.screen(1), 1, 0, 5);
  EXPECT_FLOAT_EQ(event("Path").startTime, 1.5f);
  for (const char* role : {"Opacity", "Rotate", "Scale", "Clone", "Hide"})
    EXPECT_FLOAT_EQ(event(role).startTime, 9) << role;
  for (const char* role : {"Opacity", "Rotate", "Scale", "Clone"})
    EXPECT_EQ(effect(role).active, 0) << role;
}

// Which effects each entry switches on, the path kind it writes and the
// events it starts at the screen's wait.
TEST_F(BannerTextEffectsTest, EachEntrySwitchesItsEffects) {
  struct Case {
    int index;
    int pathKind;
    std::array<int, 4> active;  // opacity, rotate, scale, clone
    std::vector<const char*> events;
  };
  const Case cases[] = {
      {1, 8, {1, 0, 0, 0}, {"Opacity"}},
      {2, 8, {0, 0, 0, 1}, {"Scale", "Clone"}},
      {3, 8, {0, 0, 1, 0}, {"Scale"}},
      {4, 8, {1, 0, 0, 0}, {"Opacity"}},
      {5, 10, {0, 0, 1, 0}, {"Scale", "Clone"}},
      {6, 10, {0, 0, 1, 0}, {"Scale", "Clone"}},
      {7, 8, {0, 0, 1, 1}, {"Scale", "Clone"}},
      {9, 8, {0, 1, 0, 1}, {"Rotate", "Clone"}},
      {10, 8, {0, 1, 0, 1}, {"Rotate", "Clone"}},
      {11, 8, {0, 0, 1, 1}, {"Scale", "Clone"}},
      {12, 9, {0, 0, 0, 1}, {"Scale", "Clone"}},
      {13, 10, {0, 0, 0, 1}, {"Scale", "Clone"}},
      {14, 8, {1, 0, 0, 1}, {"Opacity", "Rotate", "Scale", "Clone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(bannerTextEffectNames[static_cast<std::size_t>(c.index)]);
    // A fresh model for each entry, so effects switched on by one case cannot stay on into the
    // next.
    Model fresh;
    BannerDialog fields;
    startBannerEditor(fresh, fields);
    fields.screen(1).wait = 0.75f;
    // Wait 0.75 with 4 pieces; every listed event must start at the wait.
    applyBannerTextEffect(fresh, fields.screen(1), 1, c.index, 4);
    EXPECT_EQ(fresh.findEffect("Banner Vimbel Path 1")->effectKind, c.pathKind);
    const char* roles[] = {"Opacity", "Rotate", "Scale", "Clone"};
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(fresh.findEffect(std::string("Banner Vimbel ") + roles[i] + " 1")->active,
                c.active[i])
          << roles[i];
    for (const char* role : c.events)
      EXPECT_FLOAT_EQ(fresh.findEvent(std::string("Banner Vimbel ") + role + " Event 1")->startTime,
                      0.75f)
          << role;
  }
  // The loop never touched the fixture's own model, so its rotate axis is still the starting 6.
  EXPECT_EQ(effect("Rotate").rotateAxis, 6);
}

TEST_F(BannerTextEffectsTest, RotatingLettersTurnAboutTheirAxis) {
  applyBannerTextEffect(model, dialog.screen(1), 1, 9, 4);
  // Entries 9 and 10 turn about different axes, 4 and 3; entry 9 also sets the pieces' rotate mode
  // to 2.
  EXPECT_EQ(effect("Rotate").rotateAxis, 4);
  EXPECT_EQ(effect("Clone").pieceRotateMode, 2);
  applyBannerTextEffect(model, dialog.screen(1), 1, 10, 4);
  EXPECT_EQ(effect("Rotate").rotateAxis, 3);
}

TEST_F(BannerTextEffectsTest, ComingTogetherStartsPiecesAtRandom) {
  applyBannerTextEffect(model, dialog.screen(1), 1, 2, 4);
  // Entry 2 sets the first x and y block values to 1 and the piece scale to 0.
  EXPECT_EQ(effect("Clone").xBlock.p0, 1);
  EXPECT_EQ(effect("Clone").yBlock.p0, 1);
  EXPECT_EQ(effect("Clone").pieceScale, 0);
}

TEST_F(BannerTextEffectsTest, ChoosingSetsTimingAndPathPoints) {
  dialog.screen(2).wait = 3;
  // Choosing entry 13 resets the wait set above to 0 and sets duration 3, delay 0.5 and hold 2.
  chooseBannerTextEffect(model, dialog, 2, 13);
  const BannerScreen& fields = dialog.screen(2);
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(fields.textEffect, 13);
  EXPECT_FLOAT_EQ(fields.effectDuration, 3);
  EXPECT_FLOAT_EQ(fields.delay, 0.5f);
  EXPECT_FLOAT_EQ(fields.hold, 2);
  EXPECT_FLOAT_EQ(fields.wait, 0);
  const EffectRecord& path = *model.findEffect("Banner Vimbel Path 2");
  // The first path point lies 5% beyond the movie's width and height.
  EXPECT_FLOAT_EQ(path.points[0].x, 1.05f * 468);
  EXPECT_FLOAT_EQ(path.points[0].y, 1.05f * 60);
  EXPECT_FLOAT_EQ(path.points[1].y, 45);
  EXPECT_FLOAT_EQ(path.points[2].y, -6);
  // "Enter text here" is 15 letters.
  EXPECT_FLOAT_EQ(fields.total, 3 + 15 * 0.5f + 2);
}

TEST(BannerTextEffectListTest, EditPathOpensTheEditorOfTheEffectsPath) {
  // Only 12 is straight; 5, 6 and 13 are curved, and the other entries sampled are stationary.
  EXPECT_EQ(bannerPathKind(12), PathKind::straight);  // Slide In
  for (int curved : {5, 6, 13}) EXPECT_EQ(bannerPathKind(curved), PathKind::curved);
  for (int still : {0, 1, 7, 14}) EXPECT_EQ(bannerPathKind(still), PathKind::stationary);
}

TEST(BannerTextEffectListTest, DelayBoxOnlyForEffectsThatBreakTheTextApart) {
  // Entries 2 and 7 to 14 break the text apart, which matches the effects whose delay counts per
  // piece in the totals.
  for (int effect = 0; effect < 15; ++effect)
    EXPECT_EQ(breaksTextApart(effect), effect == 2 || effect >= 7) << effect;
}

}  // namespace
}  // namespace vimbel
