#pragma once
// The background of a scene: defined once, then placed at the scene's depth
// and moved with the scene's transition offsets.

#include "compiler/CompileContext.h"
#include "compiler/FrameOffsets.h"

namespace vimbel {

// Builds the background shape (colour, picture or gradient) and remembers its id.
void defineSceneBackground(CompileContext& context, const SceneRecord& scene);

void placeSceneBackgroundAt(CompileContext& context, SceneEntry& scene, int frame,
                            const FrameOffsets& offsets);

}  // namespace vimbel
