#pragma once
// The movie's timeline in frames: the window of frames that get shown, and
// each scene's start and end frame on the running clock.

#include "compiler/CompileContext.h"

namespace vimbel {

// The frames that get a ShowFrame: the whole movie, or the preview window.
void setOutputWindow(CompileContext& context);

// Moves the clock over the scene's transition, times the scene from there
// and converts its times to frames. The clock is left at the scene's start.
void timeSceneOnClock(CompileContext& context, SceneEntry& scene);

// First timing pass over all scenes: the normal scenes get their times and
// frames, an overlay scene starts running.
// Sets the movie's total seconds and frames.
void layOutTimeline(CompileContext& context);

bool isNormalScene(const SceneRecord& scene);

}  // namespace vimbel
