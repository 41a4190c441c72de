#pragma once
// The clone effect (kind 14) on one frame: fills the object's `clonePieces`
// from its recorded tracks and returns the number of pieces.
//
// Placement calls it for every running clone effect of an object after it has
// recorded the object's frame into `recordedTracks` (index: frameOffset). It
// places piece i at `clonePieces[i]` x, y (pixels) with its matrix terms and
// colour (red, green, blue multipliers; alpha in percent). For a text object
// broken apart the piece's place within the text (`textPieces[i]` x + offset,
// y) is added by placement, and the count returned is not used: the text's
// `pieceCount` is.

#include "compiler/CompileContext.h"

namespace vimbel {

int evaluateClones(CompileContext& context, EffectRecord& effect, ObjectEntry& entry,
                   int frameOffset);

}  // namespace vimbel
