/*
 * Writes the frames of every scene in order. For each shown scene, compileScene defines and times
 * its transition, draws the transition frames over the previous scene, removes the transition's
 * pieces and emits the scene's start actions. It then clears the previous scene and draws the
 * scene's own frames. Each frame runs actions, events, background and object placement for the
 * scene and the overlay scene before a ShowFrame. The global frame counter caps the whole movie.
 */
#include "compiler/SceneFrames.h"

#include <algorithm>

#include "compiler/DepthAllocation.h"
#include "compiler/DisplayList.h"
#include "compiler/FireEvents.h"
#include "compiler/PlaceObjects.h"
#include "compiler/Timeline.h"
#include "compiler/Truncate.h"
#include "compiler/links/EmitActions.h"
#include "compiler/scene/SceneWorkers.h"
#include "compiler/scene/TransitionPieces.h"
#include "model/FileValueBounds.h"
#include "model/Kinds.h"
#include "swf/SwfFrameTags.h"

namespace vimbel {

namespace {

constexpr int running = 2;

// Each frame loop stops once the global frame counter reaches maxMovieFrames.
bool roomForFrame(const CompileContext& context) {
  return context.run.currentFrame < maxMovieFrames;
}

// Frames outside the window still emit their placement tags; only the ShowFrame is left out.
void showFrameIfInWindow(CompileContext& context) {
  const MovieRun& run = context.run;
  if (run.firstShownFrame <= run.currentFrame && run.currentFrame <= run.lastShownFrame)
    context.addTag(std::make_unique<SwfShowFrame>());
}

// Strips, grids, curtains and irises cover the old scene first; the new
// background comes in under them half way.
bool backgroundWaitsHalfWay(int transitionKind) {
  return transitionKind == 1 || transitionKind == 2 || transitionKind == 3 ||
         transitionKind == 5 || transitionKind == 9;
}

int backgroundFrame(const CompileContext& context, const SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  // The first shown scene, and scenes with other transition kinds, bring the background in at
  // frame 0.
  if (entry.previous == nullptr || !backgroundWaitsHalfWay(scene.transitionKind)) return 0;
  return transitionTiming(context, scene).halfwayFrame();
}

void drawTransitionFrames(CompileContext& context, SceneEntry& scene) {
  SceneEntry* overlay = context.overlay;
  // At least one pass is made, so the background and objects are placed even with a zero-length
  // transition.
  const int frames = std::max(1, transitionTiming(context, *scene.scene).frames());
  const int backgroundAt = backgroundFrame(context, scene);
  for (int t = 0; t < frames && roomForFrame(context); ++t) {
    // The background is placed once, on the first frame at or after backgroundAt.
    if (t >= backgroundAt && scene.drawing == 0) {
      scene.drawing = 1;
      placeBackground(context, *scene.scene);
    }
    const FrameOffsets offsets = transitionOffsets(context, *scene.scene, t);
    // Until the background is in, only the transition is drawn. After that, objects are placed at
    // the scene's first frame with the transition's offsets.
    if (scene.drawing == 1) {
      fireEvents(context, scene, scene.startFrame);
      if (overlay != nullptr) fireEvents(context, *overlay, context.run.currentFrame);
      placeSceneBackground(context, scene, scene.startFrame, offsets);
      placeObjects(context, scene, scene.startFrame, offsets);
      if (overlay != nullptr) placeObjects(context, *overlay, context.run.currentFrame, offsets);
    }
    drawTransition(context, scene, t);
    showFrameIfInWindow(context);
  }
}

void drawOwnFrames(CompileContext& context, SceneEntry& scene) {
  MovieRun& run = context.run;
  SceneEntry* overlay = context.overlay;
  // The scene's first frame was drawn by the transition loop, so its own frames start one later.
  for (int frame = scene.startFrame + 1; frame <= scene.endFrame && roomForFrame(context);
       ++frame) {
    emitActions(context, scene, frame);
    if (overlay != nullptr) emitActions(context, *overlay, run.currentFrame);
    fireEvents(context, scene, frame);
    if (overlay != nullptr) fireEvents(context, *overlay, run.currentFrame);
    placeSceneBackground(context, scene, frame, {});
    placeObjects(context, scene, frame, {});
    if (overlay != nullptr) placeObjects(context, *overlay, run.currentFrame, {});
    showFrameIfInWindow(context);
    run.currentFrame += 1;
  }
}

void compileScene(CompileContext& context, SceneEntry& scene) {
  defineTransition(context, scene);
  timeSceneOnClock(context, scene);
  drawTransitionFrames(context, scene);
  for (int depth : transitionPieceDepths(scene)) removeDepth(context, depth);
  emitActions(context, scene, scene.startFrame);
  if (context.overlay != nullptr) emitActions(context, *context.overlay, context.run.currentFrame);
  // The previous scene is cleared only after the new scene's transition has covered it.
  if (scene.previous != nullptr) finishPreviousScene(context, *scene.previous);
  // Animation-editor scenes longer than one frame drop their last frame.
  if (context.editorKind == EditorKind::animation && scene.endFrame > 1) scene.endFrame -= 1;
  drawOwnFrames(context, scene);
  context.run.timeCursor += sceneSeconds(*scene.scene);
}

}  // namespace

void compileSceneFrames(CompileContext& context) {
  // The scene shown before this one: scenes left out of the movie are never
  // shown, so they are not the ones to clear away.
  SceneEntry* shownBefore = nullptr;
  for (SceneEntry& entry : context.index.scenes()) {
    const SceneRecord& scene = *entry.scene;
    entry.state = running;
    if (!isNormalScene(scene) || !context.takesPart(scene.active)) continue;
    // Stops at the frame cap; later scenes are not compiled.
    if (!roomForFrame(context)) break;
    entry.previous = shownBefore;
    compileScene(context, entry);
    shownBefore = &entry;
  }
}

}  // namespace vimbel
