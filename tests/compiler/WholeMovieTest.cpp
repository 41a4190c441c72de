/*
 * Compiles one movie that uses nearly every feature at once and checks only the global results.
 * These are the overlay logo's single placement, the frame count and that an external SWF parser
 * accepts the file. There are five scenes with different transition kinds, each holding one object
 * per effect kind, plus an image sequence.
 */
#include <gtest/gtest.h>

#include "CompileFixture.h"
#include "model/Kinds.h"

namespace vimbel::test {
namespace {

using WholeMovie = CompileFixture;

// A movie using every kind of effect, transition depth and object placement
// at once is a well-formed SWF file whose frame count matches its frames.
TEST_F(WholeMovie, EveryFeatureTogetherParses) {
  SceneRecord* overlay = addScene("Overlay", 1.0f);
  overlay->isOverlay = 1;
  ObjectRecord* logo = addObject("Logo", overlay);
  standAt(logo, 300, 20);
  // One transition kind per scene, in order. Scene 0 uses kind 0.
  const int transitions[] = {0, 5, 3, 2, 7};
  const int kinds[] = {EffectKind::scale,   EffectKind::rotate,     EffectKind::opacity,
                       EffectKind::skew,    EffectKind::colour,     EffectKind::brightness,
                       EffectKind::hide,    EffectKind::straightPath, EffectKind::curvedPath,
                       EffectKind::circularPath, EffectKind::wavePath, EffectKind::multiPointPath,
                       EffectKind::clone};
  for (int s = 0; s < 5; ++s) {
    SceneRecord* scene = addScene("Scene " + std::to_string(s), 1.5f, 0.4f);
    scene->transitionKind = transitions[s];
    scene->pieceCount() = 2;
    scene->pieceColumns() = 2;
    int n = 0;
    for (int kind : kinds) {
      ObjectRecord* object =
          addObject("O" + std::to_string(s) + "-" + std::to_string(n++), scene,
                    kind == EffectKind::clone ? ObjectKind::rectangle : ObjectKind::ellipse);
      standAt(object, 20.0f * n, 10.0f * s);
      EffectRecord* effect = addEffect(object->name + " Effect", object, kind);
      effect->rotateAxis = 6;
      effect->duration = 0.5f;
      effect->cloneCount = 2;
      effect->pattern = 1;
      effect->repeatCount = 2;
      // Every value track and path point gets the same non-zero values, so that each effect kind
      // has something to animate.
      for (ValueTrack& track : effect->tracks) track = {0, 50, 100, 1, -1, 0.3f, 0.1f, 0.3f};
      for (int p = 0; p < pathPointCount; ++p) effect->points[p] = {10.0f * p, 5.0f * p, 2, 0.5f};
      addEvent(effect, 0.1f * s);
    }
    standAt(addObject("Seq" + std::to_string(s), scene, ObjectKind::imageSequence), 50, 50);
  }
  compile();
  // The overlay's logo is placed once; the push into the last scene moves it.
  int logoPlacements = 0;
  for (const SwfPlaceObject2* place : placementsAt(compiled(logo).depth)) logoPlacements += place->placesCharacter();
  EXPECT_EQ(logoPlacements, 1);
  // Each scene has a 0.4 s gap, which is 4 frames, and lasts 1.5 s, which is 15 frames, so five
  // scenes give 5 * 19 = 95.
  EXPECT_EQ(context->run.currentFrame, 5 * (4 + 15));
  expectParses("whole.swf");
}

}  // namespace
}  // namespace vimbel::test
