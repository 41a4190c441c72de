#pragma once
// Scene backgrounds and the transitions between scenes, as the compile driver
// calls them. Depths: the background at the scene's `depth`; the transition
// pieces at `firstPieceDepth` and `secondPieceDepth` (set by the depth
// allocation; a mask of kinds 3 and 9 at `firstPieceDepth`). Display-list
// changes go through compiler/DisplayList.h (or context.addTag), which keeps
// track of the depths in use.

#include "compiler/CompileContext.h"
#include "compiler/FrameOffsets.h"

namespace vimbel {

// Builds the pieces of the transition into the scene.
void defineTransition(CompileContext& context, SceneEntry& scene);

// Defines the scene's background shape (once per scene).
void placeBackground(CompileContext& context, const SceneRecord& scene);

// Places or moves the background on a frame of the scene.
void placeSceneBackground(CompileContext& context, SceneEntry& scene, int frame,
                          const FrameOffsets& offsets);

// How the transition shifts the new scene on transition frame t.
FrameOffsets transitionOffsets(CompileContext& context, const SceneRecord& scene, int t);

// Advances the compile's `currentFrame` by one, then draws transition frame t:
// places or moves the pieces, and for a push moves the previous scene out.
void drawTransition(CompileContext& context, SceneEntry& scene, int t);

// Takes the previous scene (background, pieces, objects) off the display list.
void finishPreviousScene(CompileContext& context, const SceneEntry& previous);

}  // namespace vimbel
