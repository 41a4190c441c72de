#include "compiler/scene/SceneWorkers.h"

#include "compiler/DepthAllocation.h"
#include "compiler/DisplayList.h"
#include "compiler/PlaceObjects.h"
#include "compiler/Truncate.h"
#include "compiler/scene/SceneBackground.h"
#include "compiler/scene/TransitionPieces.h"
#include "model/Kinds.h"

// Attached scenes (`isAttached` 1) would play in a sprite of their own, which
// this writer does not produce: the compile draws none of them, so there is
// nothing of theirs to show or to clear.

namespace vimbel {

namespace {

// The scene before this one that a transition hides and then clears; none
// for the first scene or when the overlay scene comes before it.
SceneRecord* sceneToClear(CompileContext& context, const SceneRecord& scene) {
  const SceneEntry* entry = context.index.scene(&scene);
  if (entry == nullptr || entry->previous == nullptr) return nullptr;
  SceneRecord* previous = entry->previous;
  if (previous == context.overlayScene || previous->isOverlay == 1) return nullptr;
  return previous;
}

// A push slides the old scene out as the new one slides in; it stays on its
// last frame meanwhile. The overlay scene is not the old scene's: the driver
// places it with the new scene.
void pushPreviousScene(CompileContext& context, SceneRecord& scene, SceneRecord& previous, int t) {
  const FrameOffsets offsets =
      pushedSceneOffsets(scene.transitionDirection, transitionTiming(context, scene), t);
  const int frame = previous.startFrame + secondsToFrames(context.frameRate(), previous.duration);
  placeSceneBackgroundAt(context, previous, frame, offsets);
  placeObjects(context, previous, frame, offsets);
}

std::vector<int> objectDepths(const ObjectEntry& entry) {
  const ObjectRecord& object = *entry.object;
  std::vector<int> depths;
  const int kind = object.objectKind();
  if (kind == ObjectKind::imageSequence) {
    const auto image = static_cast<std::size_t>(object.currentImage - 1);
    if (image < object.sequenceImages.size()) depths.push_back(object.sequenceImages[image].depth);
  } else if (kind == ObjectKind::linkButton || kind == ObjectKind::button14 ||
             kind == ObjectKind::button15) {
    depths = {object.depth + 1, object.depth + 2};
  } else {
    depths.push_back(object.depth);
  }
  for (int piece = 0; piece < std::min(object.pieceCount, maxPieces); ++piece) {
    depths.push_back(pieceDepth(entry, piece));
  }
  return depths;
}

}  // namespace

void defineTransition(CompileContext& context, SceneRecord& scene) {
  defineTransitionPieces(context, scene);
}

void placeBackground(CompileContext& context, SceneRecord& scene) {
  defineSceneBackground(context, scene);
}

void placeSceneBackground(CompileContext& context, SceneRecord& scene, int frame,
                          const FrameOffsets& offsets) {
  placeSceneBackgroundAt(context, scene, frame, offsets);
}

FrameOffsets transitionOffsets(CompileContext& context, SceneRecord& scene, int t) {
  return transitionOffsets(scene.transitionKind, scene.transitionDirection,
                           transitionTiming(context, scene), t);
}

void drawTransition(CompileContext& context, SceneRecord& scene, int t) {
  context.movie->currentFrame += 1;
  SceneRecord* previous = sceneToClear(context, scene);
  drawTransitionPieces(context, scene, t, previous == nullptr);
  if (previous == nullptr) return;
  if (scene.transitionKind == kTransitionPush) pushPreviousScene(context, scene, *previous, t);
  if (clearsAtHalfway(scene.transitionKind) && t == transitionTiming(context, scene).halfwayFrame()) {
    finishPreviousScene(context, *previous);
  }
}

// Removing an empty depth adds nothing, so a scene cleared on its successor's
// halfway frame is cleared again after the transition without harm.
void finishPreviousScene(CompileContext& context, SceneRecord& previous) {
  removeDepth(context, previous.depth);
  if (previous.transitionKind != kTransitionIrisEllipse &&
      previous.transitionKind != kTransitionIrisRectangle) {
    for (int depth : transitionPieceDepths(previous)) removeDepth(context, depth);
  }
  if (const SceneEntry* entry = context.index.scene(&previous)) {
    for (const ObjectEntry* object : entry->objects) {
      for (int depth : objectDepths(*object)) removeDepth(context, depth);
    }
  }
}

}  // namespace vimbel
