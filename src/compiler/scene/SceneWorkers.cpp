#include "compiler/scene/SceneWorkers.h"

namespace vimbel {

void defineTransition(CompileContext& /*context*/, SceneRecord& /*scene*/) {}

void placeBackground(CompileContext& /*context*/, SceneRecord& /*scene*/) {}

void placeSceneBackground(CompileContext& /*context*/, SceneRecord& /*scene*/, int /*frame*/,
                          const FrameOffsets& /*offsets*/) {}

FrameOffsets transitionOffsets(CompileContext& /*context*/, SceneRecord& /*scene*/, int /*t*/) {
  return {};
}

void drawTransition(CompileContext& context, SceneRecord& /*scene*/, int /*t*/) {
  context.movie->currentFrame += 1;
}

void finishPreviousScene(CompileContext& /*context*/, SceneRecord& /*previous*/) {}

}  // namespace vimbel
