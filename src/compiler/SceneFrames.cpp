#include "compiler/SceneFrames.h"

#include <algorithm>

#include "compiler/DisplayList.h"
#include "compiler/DepthAllocation.h"
#include "compiler/FireEvents.h"
#include "compiler/PlaceObjects.h"
#include "compiler/Timeline.h"
#include "compiler/Truncate.h"
#include "compiler/links/EmitActions.h"
#include "compiler/scene/SceneWorkers.h"
#include "compiler/scene/TransitionPieces.h"
#include "model/Kinds.h"
#include "swf/SwfFrameTags.h"

namespace vimbel {

namespace {

constexpr int running = 2;

bool roomForFrame(const CompileContext& context) {
  return context.movie->currentFrame < maxMovieFrames;
}

void showFrameIfInWindow(CompileContext& context) {
  const MovieRecord& movie = *context.movie;
  if (movie.firstShownFrame <= movie.currentFrame && movie.currentFrame <= movie.lastShownFrame)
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
  if (entry.previous == nullptr || !backgroundWaitsHalfWay(scene.transitionKind)) return 0;
  return transitionTiming(context, scene).halfwayFrame();
}

void drawTransitionFrames(CompileContext& context, SceneEntry& entry) {
  SceneRecord& scene = *entry.scene;
  MovieRecord& movie = *context.movie;
  SceneRecord* overlay = context.overlayScene;
  const int frames = std::max(1, transitionTiming(context, scene).frames());
  const int backgroundAt = backgroundFrame(context, entry);
  for (int t = 0; t < frames && roomForFrame(context); ++t) {
    if (t >= backgroundAt && scene.drawing == 0) {
      scene.drawing = 1;
      placeBackground(context, scene);
    }
    const FrameOffsets offsets = transitionOffsets(context, scene, t);
    if (scene.drawing == 1) {
      fireEvents(context, scene, scene.startFrame);
      if (overlay != nullptr) fireEvents(context, *overlay, movie.currentFrame);
      placeSceneBackground(context, scene, scene.startFrame, offsets);
      placeObjects(context, scene, scene.startFrame, offsets);
      if (overlay != nullptr) placeObjects(context, *overlay, movie.currentFrame, offsets);
    }
    drawTransition(context, scene, t);
    showFrameIfInWindow(context);
  }
}

void drawOwnFrames(CompileContext& context, SceneRecord& scene) {
  MovieRecord& movie = *context.movie;
  SceneRecord* overlay = context.overlayScene;
  for (int frame = scene.startFrame + 1; frame <= scene.endFrame && roomForFrame(context);
       ++frame) {
    emitActions(context, scene, frame);
    if (overlay != nullptr) emitActions(context, *overlay, movie.currentFrame);
    fireEvents(context, scene, frame);
    if (overlay != nullptr) fireEvents(context, *overlay, movie.currentFrame);
    placeSceneBackground(context, scene, frame, {});
    placeObjects(context, scene, frame, {});
    if (overlay != nullptr) placeObjects(context, *overlay, movie.currentFrame, {});
    showFrameIfInWindow(context);
    movie.currentFrame += 1;
  }
}

void compileScene(CompileContext& context, SceneEntry& entry) {
  SceneRecord& scene = *entry.scene;
  MovieRecord& movie = *context.movie;
  defineTransition(context, scene);
  timeSceneOnClock(context, scene);
  drawTransitionFrames(context, entry);
  for (int depth : transitionPieceDepths(scene)) removeDepth(context, depth);
  emitActions(context, scene, scene.startFrame);
  if (context.overlayScene != nullptr)
    emitActions(context, *context.overlayScene, movie.currentFrame);
  if (entry.previous != nullptr) finishPreviousScene(context, *entry.previous);
  if (context.editorKind == EditorKind::animation && scene.endFrame > 1) scene.endFrame -= 1;
  drawOwnFrames(context, scene);
  movie.timeCursor += scene.duration;
}

}  // namespace

void compileSceneFrames(CompileContext& context) {
  // The scene shown before this one: scenes left out of the movie are never
  // shown, so they are not the ones to clear away.
  SceneRecord* shownBefore = nullptr;
  for (SceneEntry& entry : context.index.scenes()) {
    SceneRecord& scene = *entry.scene;
    scene.state = running;
    if (!isNormalScene(scene) || !context.takesPart(scene.active)) continue;
    if (!roomForFrame(context)) break;
    entry.previous = shownBefore;
    compileScene(context, entry);
    shownBefore = &scene;
  }
}

}  // namespace vimbel
