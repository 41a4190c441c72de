#pragma once
// The frames of the movie, scene after scene: each scene's transition frames
// (the scene's own workers see its first frame throughout, while the movie's
// frame counter moves on), then the scene's own frames. The overlay scene
// plays along, counted in movie frames.

#include "compiler/CompileContext.h"

namespace vimbel {

// An SWF movie holds at most this many frames; compiling stops there.
inline constexpr int maxMovieFrames = 65535;

void compileSceneFrames(CompileContext& context);

}  // namespace vimbel
