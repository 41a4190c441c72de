#pragma once
// The pieces of the transitions that cover and uncover the scenes: curtains,
// strips and grid cells in front of everything, and the iris mask below it.
//
// Strips (kind 1): `pieceCount` strips share the frame in equal bands, side by
// side across the width when `verticalPieces` is 1 (each the full height), one
// above the other otherwise. Each is one 10-pixel piece in the movie's
// background colour, anchored at the leading edge of its band and stretched
// across it: they grow until they meet on the halfway frame, where the old
// scene is cleared behind them, and shrink back to nothing over the second
// half. The first scene of a movie has nothing to hide: its strips start
// closed and open over the whole transition.
//
// Grid (kind 2): `pieceCount` rows by `pieceColumns` columns of cells (at most
// 20 by 20, the size of the cell table). A cell marked in the cell table shows
// a piece of the second set (second grid colour, depths from the second piece
// depth), every other cell one of the first set (first grid colour). Each
// piece grows about its cell's centre until the cells meet on the halfway
// frame and shrinks over the second half, as the strips do.

#include "compiler/CompileContext.h"
#include "compiler/scene/TransitionMotion.h"

namespace vimbel {

TransitionTiming transitionTiming(const CompileContext& context, const SceneRecord& scene);

// Builds the piece shapes of the scene's transition kind.
void defineTransitionPieces(CompileContext& context, SceneEntry& scene);

// Places (t = 0) or moves the pieces for transition frame t. `first`: there is
// no previous scene to hide.
void drawTransitionPieces(CompileContext& context, SceneEntry& scene, int t, bool first);

// Whether the kind clears the previous scene on its halfway frame.
bool clearsAtHalfway(int transitionKind);

}  // namespace vimbel
