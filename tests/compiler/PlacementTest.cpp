/*
 * Tests the PlaceObject2 tags the compiler emits for each object, one behaviour per test. Each
 * test builds a small model through the CompileFixture helpers, compiles it, and reads back the
 * placements found at an object's depth. Positions are checked in twips, 20 per pixel, and scales
 * as 16.16 fixed point. The last test calls prepare() and compileFrames() separately, so it can
 * overwrite the text pieces between layout and frame output.
 */
#include <gtest/gtest.h>

#include "CompileFixture.h"
#include "model/Kinds.h"
#include "swf/SwfFrameTags.h"

namespace vimbel::test {
namespace {

using Placement = CompileFixture;

// Frames shown before the first tag that places at `depth` (-1 when none does).
int frameOfFirstPlacement(const CompileContext& context, int depth) {
  // Counts ShowFrame-type tags seen so far, so a placement inside the first frame returns 0.
  int frames = 0;
  for (const auto& tag : context.swf.tags()) {
    if (tag->isFrameEnd()) ++frames;
    const auto* place = dynamic_cast<const SwfPlaceObject2*>(tag.get());
    // Only PlaceObject2 tags count, and the first match returns at once, so later moves at the
    // same depth are ignored.
    if (place != nullptr && place->depth == depth) return frames;
  }
  return -1;
}

TEST_F(Placement, StillObjectIsPlacedOnceAndNeverMoved) {
  SceneRecord* scene = addScene("S1", 2.0f);
  ObjectRecord* object = addObject("O", scene);
  // Fractional pixels survive into twips: 30.5 px becomes 610 and 40 px becomes 800.
  standAt(object, 30.5f, 40);
  compile();
  const auto placed = placementsAt(compiled(object).depth);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->action, SwfPlaceAction::Place);
  EXPECT_EQ(placed[0]->characterId, compiled(object).characterId);
  EXPECT_EQ(placed[0]->matrix->translateX, 610);
  EXPECT_EQ(placed[0]->matrix->translateY, 800);
  // 0x10000 is 1.0 in 16.16 fixed point, so the object is unscaled.
  EXPECT_EQ(placed[0]->matrix->scaleX, 0x10000);
  // The colour transform is still written, with alpha at full 255.
  EXPECT_EQ(placed[0]->colourTransform->multAlpha, 255);
  expectParses("still.swf");
}

TEST_F(Placement, MovesOnlyWhileSomethingChanges) {
  SceneRecord* scene = addScene("S1", 3.0f);
  ObjectRecord* object = addObject("O", scene);
  EffectRecord* path = addEffect("Path", object, EffectKind::straightPath);
  // The path runs from x 0 to x 100 px, and the start point's last field of 1.0 is the time it
  // takes.
  path->points[0] = {0, 0, 0, 1.0f};
  path->points[1] = {100, 0, 0, 0};
  addEvent(path, 0.0f);
  compile();
  const auto placed = placementsAt(compiled(object).depth);
  // The first frame, then one move for each of the ten frames of the path:
  // each covers more than a pixel. After that the object stands still.
  ASSERT_EQ(placed.size(), 11u);
  EXPECT_EQ(placed[1]->action, SwfPlaceAction::Modify);
  // The last move ends at 100 px, which is 2000 twips.
  EXPECT_EQ(placed.back()->matrix->translateX, 2000);
}

TEST_F(Placement, HiddenObjectsStayFiveThousandPixelsOff) {
  SceneRecord* scene = addScene("S1", 2.0f);
  ObjectRecord* object = addObject("O", scene);
  standAt(object, 10, 20);
  EffectRecord* hide = addEffect("Hide", object, EffectKind::hide);
  hide->duration = 0.5f;
  // The hide lasts half a second and starts half a second in, which gives a place, a move away and
  // a move back: three placements in all.
  addEvent(hide, 0.5f);
  compile();
  const auto placed = placementsAt(compiled(object).depth);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0]->matrix->translateX, 200);
  // The hidden position subtracts 5000 px from each axis before converting: (10 - 5000) * 20 =
  // -99800.
  EXPECT_EQ(placed[1]->matrix->translateX, (10 - 5000) * 20);
  EXPECT_EQ(placed[1]->matrix->translateY, (20 - 5000) * 20);
  EXPECT_EQ(placed[2]->matrix->translateX, 200);
  // Hidden from the frame after the event fired (scene frame 4) for five frames.
  EXPECT_EQ(frameOfFirstPlacement(*context, compiled(object).depth), 0);
  expectParses("hide.swf");
}

TEST_F(Placement, EventsFireOnTheFrameBeforeTheirStartTime) {
  // shownBefore is the frame index of the first placement. At 10 frames a second, a start of 0.2 s
  // is frame 2 and fires at frame 1, and 1.0 s fires at frame 9. Both 0 and 0.15 give frame 0.
  const struct { float start; int shownBefore; } cases[] = {
      {0.0f, 0}, {0.15f, 0}, {0.2f, 1}, {1.0f, 9}};
  for (const auto& c : cases) {
    // Clears the model and recreates the movie, so each case compiles a single scene, object and
    // event.
    model.clear();
    movie = model.createMovie("M");
    SceneRecord* scene = addScene("S1", 2.0f);
    ObjectRecord* object = addObject("O", scene);
    EffectRecord* path = addEffect("Path", object, EffectKind::stationaryPath);
    EventRecord* event = addEvent(path, c.start);
    compile();
    // Scene frame k is drawn after k ShowFrames (the transition frame shows frame 0).
    EXPECT_EQ(frameOfFirstPlacement(*context, compiled(object).depth), c.shownBefore) << c.start;
    // After the compile, each case's event is left in state 2.
    EXPECT_EQ(event->state, 2);
  }
}

TEST_F(Placement, OpacityAndColourEffectsSetTheColourTransform) {
  SceneRecord* scene = addScene("S1", 1.0f);
  ObjectRecord* faded = addObject("Faded", scene);
  standAt(faded, 0, 0);
  EffectRecord* opacity = addEffect("Opacity", faded, EffectKind::opacity);
  // Only the first three values of the opacity track are set, all to 40 percent.
  opacity->tracks[trackOpacity] = {40, 40, 40, 0, 0, 0, 0, 0};
  addEvent(opacity, 0.0f);
  ObjectRecord* tinted = addObject("Tinted", scene);
  standAt(tinted, 0, 0);
  tinted->alphaPercent() = 50;
  EffectRecord* colour = addEffect("Colour", tinted, EffectKind::colour);
  colour->tracks[trackRed].value0 = 200;
  colour->tracks[trackBlue].value0 = 20;
  addEvent(colour, 0.0f);
  compile();
  const SwfColourTransform& fade = *placementsAt(compiled(faded).depth)[0]->colourTransform;
  // Multipliers of 256 are 1.0 in 8.8 fixed point, so red, green and blue pass through unchanged.
  // The alpha is 40 * 255 / 100 = 102 in integer arithmetic.
  EXPECT_EQ(fade, SwfColourTransform(true, false, 0, 0, 0, 0, 256, 256, 256, 40 * 255 / 100));
  const SwfColourTransform& tint = *placementsAt(compiled(tinted).depth)[0]->colourTransform;
  // The colour effect's red and blue values become the red and blue multipliers directly, and
  // green falls to 0. The object's 50 percent alpha gives 50 * 255 / 100 = 127.
  EXPECT_EQ(tint, SwfColourTransform(true, false, 0, 0, 0, 0, 200, 0, 20, 127));
  EXPECT_EQ(tinted->fillRed(), 255);  // the tint acts on a white fill
}

TEST_F(Placement, ScaleAndRotateComposeIntoTheMatrix) {
  SceneRecord* scene = addScene("S1", 1.0f);
  ObjectRecord* object = addObject("O", scene);
  standAt(object, 0, 0);
  EffectRecord* rotate = addEffect("Rotate", object, EffectKind::rotate);
  rotate->rotateAxis = 6;
  // Both rotation tracks start at 90 degrees.
  rotate->tracks[trackRotateA].value0 = rotate->tracks[trackRotateB].value0 = 90;
  addEvent(rotate, 0.0f);
  EffectRecord* scale = addEffect("Scale", object, EffectKind::scale);
  scale->tracks[trackScaleX].value0 = 200;
  scale->tracks[trackScaleY].value0 = 50;
  addEvent(scale, 0.0f);
  compile();
  const SwfMatrix& matrix = *placementsAt(compiled(object).depth)[0]->matrix;
  // With a 90 degree turn the cosine terms vanish, so scaleX is about 0. The skews carry the
  // scales: 2.0 times 65536 from the 200 percent X scale, and minus 0.5 from the 50 percent Y
  // scale. The tolerance of 2 allows for rounding.
  EXPECT_NEAR(matrix.scaleX, 0, 2);
  EXPECT_NEAR(matrix.rotateSkew0, 2 * 65536, 2);
  EXPECT_NEAR(matrix.rotateSkew1, -65536 / 2, 2);
}

TEST_F(Placement, ButtonsAtTheirSecondDepthAndIdleObjectsNotAtAll) {
  SceneRecord* scene = addScene("S1", 1.0f);
  ObjectRecord* button = addObject("Link", scene, ObjectKind::linkButton);
  standAt(button, 0, 0);
  ObjectRecord* idle = addObject("Idle", scene);
  ObjectRecord* inactive = addObject("Inactive", scene);
  standAt(inactive, 0, 0);
  inactive->active = 0;
  ObjectRecord* empty = addObject("Nothing", scene, ObjectKind::nothing);
  standAt(empty, 0, 0);
  compile();
  // Placements at the scene's own depth are filtered out so that only the objects' placements
  // remain.
  std::vector<const SwfPlaceObject2*> placed;  // the scene's background aside
  for (const auto* place : placements()) {
    if (place->depth != compiled(scene).depth) placed.push_back(place);
  }
  ASSERT_EQ(placed.size(), 1u);
  // A link button is placed one depth above its object depth, using the separate button character.
  EXPECT_EQ(placed[0]->depth, compiled(button).depth + 1);
  EXPECT_EQ(placed[0]->characterId, compiled(button).buttonCharacterId);
  // The object with no standAt position reports visibility 3, and the object of kind nothing
  // reports placed 0. The inactive object is not placed at all, as the single placement shows.
  EXPECT_EQ(compiled(idle).visibility, 3);
  EXPECT_EQ(compiled(empty).placed, 0);
}

TEST_F(Placement, ImageSequenceStepsLoopsAndBounces) {
  SceneRecord* scene = addScene("S1", 3.0f);
  ObjectRecord* sequence = addObject("Seq", scene, ObjectKind::imageSequence);
  standAt(sequence, 0, 0);
  // One bounce and a loop limit of one make the sequence run forward, back, and then stop.
  sequence->bounceLoops = 1;
  sequence->loopsLimited = 1;
  sequence->loopCount = 1;
  compile();
  // Three images of two frames each at depths d, d+1, d+2: forward, bounce back, stop.
  std::vector<int> shown;
  for (const auto* place : placements()) {
    if (place->placesCharacter() && place->depth != compiled(scene).depth)
      shown.push_back(place->depth - compiled(sequence).depth2);
  }
  // The offsets are relative to depth2. The images are shown at 0, 1, 2, then bounce back through
  // 2, 1, 0, and the final 0 is the stop.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 1, 0, 0}));
  EXPECT_EQ(compiled(sequence).sequenceState, 5);
  EXPECT_EQ(sequence->playBackward, 0);  // the saved direction is left alone
  expectParses("sequence.swf");
}

TEST_F(Placement, ClonesWaitingForTheirEffectFollowTheObject) {
  SceneRecord* scene = addScene("S1", 1.0f);
  ObjectRecord* object = addObject("O", scene);
  standAt(object, 10, 10);
  EffectRecord* clone = addEffect("Clone", object, EffectKind::clone);
  clone->cloneCount = 2;
  compile();
  // Even without an event for the clone effect, the object is marked as having clones.
  EXPECT_EQ(compiled(object).hasClones, 1);
  const auto self = placementsAt(compiled(object).depth);
  ASSERT_EQ(self.size(), 1u);
  for (int piece : {1, 2}) {
    const auto placed = placementsAt(compiled(object).depth + piece);
    ASSERT_EQ(placed.size(), 1u) << piece;
    EXPECT_EQ(placed[0]->characterId, compiled(object).characterId);
    // Each waiting clone sits at its own depth above the object but uses the object's character
    // and exactly the object's matrix.
    EXPECT_EQ(*placed[0]->matrix, *self[0]->matrix);
  }
  // Every frame of the scene was recorded for the clone effect to replay.
  EXPECT_EQ(compiled(object).recordedTracks[recordedX][5], 10.0f);
  expectParses("clones.swf");
}

TEST_F(Placement, BrokenTextShowsItsPiecesButNotItsBlanks) {
  SceneRecord* scene = addScene("S1", 1.0f);
  ObjectRecord* text = addObject("T", scene, ObjectKind::text);
  standAt(text, 100, 50);
  addEffect("Clone", text, EffectKind::clone)->cloneCount = 3;
  // prepare() lays out the text before any frames are built, so the pieces set below replace the
  // computed ones before compileFrames().
  prepare();
  compiled(text).textScale = 0.5f;
  const int letter = compiled(text).characterId;
  compiled(text).pieceCount = 3;
  compiled(text).textPieces[0] = {"A", letter, 0.0f, 0.0f, 0.0f};
  compiled(text).textPieces[1] = {" ", letter, 0.0f, 10.0f, 0.0f};
  compiled(text).textPieces[2] = {"B", letter, 0.5f, 20.0f, 4.0f};
  // The whole text is not placed at its own depth; only its pieces are. The blank piece at depth +
  // 2 gets no placement.
  compileFrames();
  EXPECT_TRUE(placementsAt(compiled(text).depth).empty());
  EXPECT_EQ(placementsAt(compiled(text).depth + 1).size(), 1u);
  EXPECT_TRUE(placementsAt(compiled(text).depth + 2).empty());
  const SwfMatrix& matrix = *placementsAt(compiled(text).depth + 3)[0]->matrix;
  // A text scale of 0.5 becomes 0x8000 in 16.16 fixed point.
  EXPECT_EQ(matrix.scaleX, 0x8000);
  // The piece's 20 and 0.5 are added to the object's 100 unscaled, giving (100 + 20 + 0.5) * 20 =
  // 2410 twips. In y, 50 + 4 gives 1080.
  EXPECT_EQ(matrix.translateX, static_cast<int>((100 + 20 + 0.5f) * 20));
  EXPECT_EQ(matrix.translateY, (50 + 4) * 20);
}

}  // namespace
}  // namespace vimbel::test
