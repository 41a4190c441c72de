#pragma once
// Timed events: on the frame before the one its start time names (the
// scene's first frame for start times below two frames), an event starts
// every effect of the name it gives.

#include "compiler/CompileContext.h"

namespace vimbel {

// `frame` is the scene's frame (the movie's frame for the overlay scene).
void fireEvents(CompileContext& context, const SceneEntry& scene, int frame);

}  // namespace vimbel
