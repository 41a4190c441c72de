#include "compiler/scene/SceneWorkers.h"

#include "compiler/DepthAllocation.h"
#include "compiler/DisplayList.h"
#include "compiler/PlaceObjects.h"
#include "compiler/Truncate.h"
#include "compiler/scene/SceneBackground.h"
#include "compiler/scene/TransitionPieces.h"
#include "model/FileValueBounds.h"
#include "model/Kinds.h"

// Attached scenes (`isAttached` 1) would play in a sprite of their own, which
// this writer does not produce: the compile draws none of them, so there is
// nothing of theirs to show or to clear.

namespace vimbel {

namespace {

// The scene before this one that a transition hides and then clears; none
// for the first scene or when the overlay scene comes before it.
SceneEntry* sceneToClear(const CompileContext& context, const SceneEntry& scene) {
  SceneEntry* previous = scene.previous;
  if (previous == nullptr || previous == context.overlay || previous->scene->isOverlay == 1)
    return nullptr;
  return previous;
}

// A push slides the old scene out as the new one slides in; it stays on its
// last frame meanwhile. The overlay scene is not the old scene's: the driver
// places it with the new scene.
void pushPreviousScene(CompileContext& context, const SceneRecord& scene, SceneEntry& previous,
                       int t) {
  const FrameOffsets offsets =
      pushedSceneOffsets(scene.transitionDirection, transitionTiming(context, scene), t);
  const int frame =
      previous.startFrame + secondsToFrames(context.frameRate(), sceneSeconds(*previous.scene));
  placeSceneBackgroundAt(context, previous, frame, offsets);
  placeObjects(context, previous, frame, offsets);
}

std::vector<int> objectDepths(const ObjectEntry& entry) {
  std::vector<int> depths;
  const int kind = entry.object->objectKind();
  if (kind == ObjectKind::imageSequence) {
    const auto image = static_cast<std::size_t>(entry.currentImage - 1);
    if (image < entry.sequenceImages.size()) depths.push_back(entry.sequenceImages[image].depth);
  } else if (kind == ObjectKind::linkButton || kind == ObjectKind::button14 ||
             kind == ObjectKind::button15) {
    depths = {entry.depth + 1, entry.depth + 2};
  } else {
    depths.push_back(entry.depth);
  }
  for (int piece = 0; piece < std::min(entry.pieceCount, maxPieces); ++piece) {
    depths.push_back(pieceDepth(entry, piece));
  }
  return depths;
}

}  // namespace

void defineTransition(CompileContext& context, SceneEntry& scene) {
  defineTransitionPieces(context, scene);
}

void placeBackground(CompileContext& context, const SceneRecord& scene) {
  defineSceneBackground(context, scene);
}

void placeSceneBackground(CompileContext& context, SceneEntry& scene, int frame,
                          const FrameOffsets& offsets) {
  placeSceneBackgroundAt(context, scene, frame, offsets);
}

FrameOffsets transitionOffsets(CompileContext& context, const SceneRecord& scene, int t) {
  return transitionOffsets(scene.transitionKind, scene.transitionDirection,
                           transitionTiming(context, scene), t);
}

void drawTransition(CompileContext& context, SceneEntry& entry, int t) {
  const SceneRecord& scene = *entry.scene;
  context.run.currentFrame += 1;
  SceneEntry* previous = sceneToClear(context, entry);
  drawTransitionPieces(context, entry, t, previous == nullptr);
  if (previous == nullptr) return;
  if (scene.transitionKind == TransitionKind::push) pushPreviousScene(context, scene, *previous, t);
  if (clearsAtHalfway(scene.transitionKind) && t == transitionTiming(context, scene).halfwayFrame()) {
    finishPreviousScene(context, *previous);
  }
}

// Removing an empty depth adds nothing, so a scene cleared on its successor's
// halfway frame is cleared again after the transition without harm.
void finishPreviousScene(CompileContext& context, const SceneEntry& previous) {
  removeDepth(context, previous.depth);
  const int kind = previous.scene->transitionKind;
  if (kind != TransitionKind::irisEllipse && kind != TransitionKind::irisRectangle) {
    for (int depth : transitionPieceDepths(previous)) removeDepth(context, depth);
  }
  for (const ObjectEntry* object : previous.objects) {
    for (int depth : objectDepths(*object)) removeDepth(context, depth);
  }
}

}  // namespace vimbel
