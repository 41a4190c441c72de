#pragma once
// The frame actions of a scene: DoAction tags for the actions due on a frame.

#include "compiler/CompileContext.h"

namespace vimbel {

// `frame` is the scene's frame (the movie's frame for the overlay scene).
void emitActions(CompileContext& context, const SceneEntry& scene, int frame);

}  // namespace vimbel
