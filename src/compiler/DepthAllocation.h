#pragma once
// SWF depths for everything the movie shows, handed out in compile order:
// per scene its background, then per object a block (4 depths; 12 for an
// image sequence; the pieces plus 2 for an object with clones), then the
// transition pieces (single masks from 1, multi-piece transitions from 61000).

#include "compiler/CompileContext.h"

namespace vimbel {

// Marks the objects that a clone effect splits into pieces.
void markCloneTargets(CompileContext& context);

void allocateDepths(CompileContext& context);

// The depths of the transition pieces into a scene (empty for transitions
// without pieces), as the depth allocation set them aside.
std::vector<int> transitionPieceDepths(const SceneEntry& scene);

}  // namespace vimbel
