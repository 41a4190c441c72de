/*
 * Tests how the compiler lays scenes out on the timeline and how it assigns depths. It checks
 * frame counts by editor kind, the scene clock, preview windows, the leading Protect and
 * background tags, scene ordering and filtering, and depths for objects, clones, sequences and
 * transition pieces. It also covers bounds on damaged input and the file-writing entry points.
 * Most tests compile through the fixture and read context->run and the tag list. The last three
 * call buildMovie, compileMovie and writeMovie directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CompileFixture.h"
#include "compiler/CompileMovie.h"
#include "compiler/DepthAllocation.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"
#include "swf/SwfFrameTags.h"

namespace vimbel::test {
namespace {

using Timeline = CompileFixture;

TEST_F(Timeline, SceneFramesAndShownFramesByEditor) {
  // The banner and text editors keep an extra closing frame, so a 2 s scene ends at frame 20 and
  // shows 21 frames. The animation editor ends at 19 and shows 20. totalFrames stays 20 in every
  // case.
  const struct { int editorKind; int endFrame; int frames; } cases[] = {
      {EditorKind::banner, 20, 21}, {EditorKind::text, 20, 21}, {EditorKind::animation, 19, 20}};
  for (const auto& c : cases) {
    model.clear();
    movie = model.createMovie("M");
    SceneRecord* scene = addScene("S1", 2.0f);
    compile(c.editorKind);
    EXPECT_EQ(compiled(scene).startFrame, 0);
    EXPECT_EQ(compiled(scene).endFrame, c.endFrame) << c.editorKind;
    // Each case runs on a freshly cleared model, so the counts belong to one scene only.
    EXPECT_EQ(showFrames(), c.frames) << c.editorKind;
    EXPECT_EQ(context->run.totalFrames, 20);
  }
}

TEST_F(Timeline, TransitionFramesAtLeastOneAndScenesFollowOnTheClock) {
  SceneRecord* first = addScene("S1", 1.0f, 0.0f);
  // The third argument is the gap before the scene on the clock. The first scene still gets one
  // transition frame even at a gap of zero.
  SceneRecord* second = addScene("S2", 1.0f, 0.5f);
  compile();
  EXPECT_EQ(compiled(first).startFrame, 0);
  EXPECT_EQ(compiled(first).endFrame, 10);
  // Scene 2 starts after scene 1's ten frames plus its own five gap frames: 10 + 5 = 15.
  EXPECT_EQ(compiled(second).startFrame, 15);
  EXPECT_EQ(compiled(second).endFrame, 25);
  EXPECT_FLOAT_EQ(context->run.totalSeconds, 2.5f);
  // Scene 1: one transition frame (time 0) and ten frames; scene 2: five and ten.
  EXPECT_EQ(context->run.currentFrame, 1 + 10 + 5 + 10);
  EXPECT_EQ(showFrames(), 26);
}

TEST_F(Timeline, PartialOutputWindow) {
  addScene("S1", 3.0f);
  movie->wholeMovie = 0;
  movie->previewStart = 1.0f;
  movie->previewLength = 0.5f;
  compile();
  // The preview starts at 1.0 s, frame 10, and runs 0.5 s to frame 15. The end is inclusive, so 6
  // frames are shown.
  EXPECT_EQ(context->run.firstShownFrame, 10);
  EXPECT_EQ(context->run.lastShownFrame, 15);
  EXPECT_EQ(showFrames(), 6);
}

TEST_F(Timeline, ProtectAndBackgroundColourLeadTheMovie) {
  addScene("S1", 1.0f);
  movie->backgroundRed = 10;
  // With protection on, the Protect tag comes first and pushes the background tag to index 1.
  // Without it, the background is tag 0.
  const struct { int protect; std::size_t backgroundAt; } cases[] = {{1, 1}, {0, 0}};
  for (const auto& c : cases) {
    movie->protect = c.protect;
    compile();
    const auto& tags = context->swf.tags();
    EXPECT_EQ(dynamic_cast<const SwfProtect*>(tags[0].get()) != nullptr, c.protect == 1);
    const auto* background = dynamic_cast<const SwfSetBackgroundColor*>(tags[c.backgroundAt].get());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->colour().red, 10);
  }
}

TEST_F(Timeline, CompileOrderPutsOverlayAndAttachedScenesAndDropsStrangers) {
  SceneRecord* overlay = addScene("Overlay", 1.0f);
  overlay->isOverlay = 1;
  overlay->overlayFirst = 1;
  SceneRecord* attachedToOther = addScene("Attached B", 1.0f);
  attachedToOther->isAttached = 1;
  attachedToOther->parentSceneName = "B";
  addScene("A", 1.0f);
  SceneRecord* onOverlay = addScene("On Overlay", 1.0f);
  onOverlay->isAttached = 1;
  // The lower-case parent name still attaches this scene to "Overlay", as the expected order below
  // shows.
  onOverlay->parentSceneName = "overlay";
  addScene("B", 2.0f);
  // Scenes of another movie are dropped. So are objects whose scene name matches no scene and
  // effects whose object is not found.
  addScene("Elsewhere", 1.0f)->movieName = "Other";
  addObject("Stray", addScene("Gone", 1.0f))->sceneName = "No such scene";
  ObjectRecord* inB = addObject("In B", model.findScene("B"));
  ObjectRecord* inA = addObject("In A", model.findScene("A"));
  addEffect("Effect of A", inA, EffectKind::scale);
  addEffect("Effect of B", inB, EffectKind::scale);
  addEffect("Orphan", inA, EffectKind::scale)->objectName = "Nobody";
  model.findScene("Gone")->movieName = "Other";

  compile();

  std::vector<std::string> scenes, objects, effects;
  for (const auto& s : model.scenes()) scenes.push_back(s.name);
  for (const auto& o : model.objects()) objects.push_back(o.name);
  for (const auto& e : model.effects()) effects.push_back(e.name);
  // The overlay comes first, followed by the scenes attached to it. Each attached scene follows
  // its parent, so "Attached B" comes after "B".
  EXPECT_EQ(scenes, (std::vector<std::string>{"Overlay", "On Overlay", "A", "B", "Attached B"}));
  EXPECT_EQ(objects, (std::vector<std::string>{"In A", "In B"}));
  EXPECT_EQ(effects, (std::vector<std::string>{"Effect of A", "Effect of B"}));
  // The overlay is stretched to 3 s, which is the 1 s of A plus the 2 s of B.
  EXPECT_FLOAT_EQ(overlay->duration, 3.0f);
  // With the overlay scene first the scene depths restart at 10.
  EXPECT_EQ(compiled(overlay).depth, 10);
  EXPECT_EQ(compiled(onOverlay).depth, 11);
  EXPECT_EQ(compiled(model.findScene("A")).depth, 12);
  EXPECT_EQ(compiled(attachedToOther).depth, 14);
}

TEST_F(Timeline, DepthsByObjectKindClonesAndTransitions) {
  SceneRecord* scene = addScene("S1", 1.0f);
  scene->transitionKind = 5;
  ObjectRecord* plain = addObject("Plain", scene);
  ObjectRecord* cloned = addObject("Cloned", scene);
  EffectRecord* clone = addEffect("Clone", cloned, EffectKind::clone);
  clone->cloneCount = 3;
  clone->cloneFromSelf = 1;
  ObjectRecord* sequence = addObject("Sequence", scene, ObjectKind::imageSequence);
  ObjectRecord* after = addObject("After", scene);
  SceneRecord* second = addScene("S2", 1.0f);
  second->transitionKind = 3;
  SceneRecord* third = addScene("S3", 1.0f);
  third->transitionKind = 2;
  third->pieceCount() = 2;
  third->pieceColumns() = 3;

  compile();

  EXPECT_EQ(compiled(scene).depth, 200);
  EXPECT_EQ(compiled(plain).depth, 201);
  // The three clones take the depths just above the object's own depth, below which the test
  // comment says they lie.
  EXPECT_EQ(compiled(cloned).depth, 205 + 3 + 1);  // its three clones lie below it
  EXPECT_EQ(compiled(sequence).depth, 210);
  EXPECT_EQ(compiled(sequence).depth2, 210);
  EXPECT_EQ(compiled(after).depth, 222);
  // Transition kind 5 takes its pieces from the high range at 61000 and 61001. Kind 3 starts its
  // first piece at depth 1.
  EXPECT_EQ(compiled(scene).firstPieceDepth, 61000);
  EXPECT_EQ(compiled(scene).secondPieceDepth, 61001);
  EXPECT_EQ(compiled(second).depth, 226);
  EXPECT_EQ(compiled(second).firstPieceDepth, 1);
  EXPECT_EQ(compiled(third).firstPieceDepth, 61002);
  // Each set of the grid transition takes nine depths, so the second set starts at 61002 + 9.
  // nextPieceDepth moves past both sets, 18 depths in all.
  EXPECT_EQ(compiled(third).secondPieceDepth, 61002 + 3 * 3);
  EXPECT_EQ(context->run.nextPieceDepth, 61002 + 18);
  // After its transition the single curtain piece is cleared away, the grid's two sets.
  EXPECT_EQ(transitionPieceDepths(compiled(scene)), std::vector<int>{61000});
  EXPECT_EQ(transitionPieceDepths(compiled(third)).size(), 18u);
  EXPECT_EQ(transitionPieceDepths(compiled(second)), std::vector<int>{1});
}

TEST_F(Timeline, DamagedValuesStillGiveAWellFormedMovieOfBoundedLength) {
  // A frame rate of 0, a scene of 1e9 s, a NaN point, huge repeat and clone counts, and a negative
  // start are all set at once. The resulting movie is then expected to parse.
  movie->frameRate = 0;
  SceneRecord* scene = addScene("S1", 1e9f);
  scene->transitionKind = 1;
  scene->pieceCount() = 1000000;
  ObjectRecord* object = addObject("O", scene);
  EffectRecord* path = addEffect("Path", object, EffectKind::straightPath);
  path->points[0] = {NAN, 1e30f, 99, -5.0f};
  path->repeatCount = std::numeric_limits<int>::max();
  addEvent(path, -3.0f);
  EffectRecord* clone = addEffect("Clone", object, EffectKind::clone);
  clone->cloneCount = 100000;
  compile();
  EXPECT_EQ(context->frameRate(), 1);
  // The frame rate is raised to 1, and the shown frames stop at 65535, the most the SWF header's
  // 16-bit frame count can hold.
  EXPECT_EQ(showFrames(), 65535);
  expectParses("damaged.swf");
}

TEST_F(Timeline, UnknownMovieCompilesNothing) {
  addScene("S1", 1.0f);
  // A context built directly without a movie name is passed to buildMovie. buildMovie returns
  // false for an unknown movie and emits no tags.
  CompileContext compileContext(model, settings, ui, random);
  EXPECT_FALSE(buildMovie(compileContext, "Nothing"));
  EXPECT_TRUE(compileContext.swf.tags().empty());
}

TEST_F(Timeline, WritesThePreviewOrThePublishedFile) {
  SceneRecord* scene = addScene("S1", 1.0f);
  standAt(addObject("O", scene), 10, 10);
  settings.publishFolder = dir.path();
  settings.publishName = "Published";
  settings.previewFileName = "Preview2.swf";
  int autosaves = 0;
  settings.autosave = [&](Model&) { ++autosaves; };
  // Mode 0 writes the preview under previewFileName and calls autosave first. The movie name "m"
  // still finds "M".
  EXPECT_TRUE(compileMovie(model, settings, ui, random, 0, "m", EditorKind::text));
  EXPECT_TRUE(std::filesystem::exists(dir / "Preview2.swf"));
  EXPECT_EQ(autosaves, 1);  // before a preview only
  // Mode 1 publishes to publishName plus ".swf" and does not call autosave again.
  EXPECT_TRUE(compileMovie(model, settings, ui, random, 1, "M", EditorKind::text));
  EXPECT_TRUE(std::filesystem::exists(dir / "Published.swf"));
  EXPECT_EQ(autosaves, 1);
  EXPECT_EQ(swfParse(dir / "Published.swf").exitCode, 0);
  // The preview and the published file are byte for byte identical.
  EXPECT_EQ(readFileBytes(dir / "Published.swf"), readFileBytes(dir / "Preview2.swf"));
}

// A movie with more characters than SWF can number is refused, said why, and
// written nowhere; its ids never wrap onto characters already defined.
TEST_F(Timeline, TooManyCharactersFailTheCompileWithANotice) {
  standAt(addObject("O", addScene("S1", 1.0f)), 10, 10);
  settings.publishFolder = dir.path();
  settings.publishName = "Overfull";
  compile();
  context->mode = 1;
  SwfCharacterIds& ids = context->swf.characterIds();
  // Takes character ids until take() returns 0, which leaves the pool empty before writing.
  while (ids.take() != 0) {}
  // mode is set to 1 so that writeMovie targets the publish file, which must then not exist.
  EXPECT_FALSE(writeMovie(*context));
  EXPECT_EQ(ui.texts("notice"),
            std::vector<std::string>{"The movie has more shapes, pictures, buttons and sounds than an SWF "
                                     "file can number (65535).  Nothing was written."});
  EXPECT_FALSE(std::filesystem::exists(dir / "Overfull.swf"));
}

}  // namespace
}  // namespace vimbel::test
