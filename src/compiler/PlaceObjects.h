#pragma once
// Object placement: runs every triggered effect of every object of a scene for
// one frame, composes each object's matrix and colour transform, and emits
// PlaceObject2 (and RemoveObject2) tags only where something visible changed.

#include "compiler/CompileContext.h"
#include "compiler/FrameOffsets.h"

namespace vimbel {

// `frame` is the scene's frame (the movie's frame for the overlay scene);
// the offsets come from the scene's transition and are 0 outside it.
void placeObjects(CompileContext& context, const SceneEntry& scene, int frame,
                  const FrameOffsets& offsets);

// Depth of piece i (a clone, letter or line) of an object with clones: below
// the object when it is cloned "from self", above it otherwise.
int pieceDepth(const ObjectEntry& entry, int piece);

}  // namespace vimbel
