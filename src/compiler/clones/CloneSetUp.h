#pragma once
// The first evaluation of a clone effect on an object in a compile: every
// piece starts where the object is, and each switched-on sub-effect gets its
// per-piece delays, start offsets and drifts. Offsets drawn at random are
// kept in the object's clone values and reused until the effect is set anew.

#include "compiler/CompileContext.h"

namespace vimbel {

// The effect word that says the random offsets have been drawn.
inline constexpr int randomDrawnWord = 0;

// The piece stands where the object stands, at its scale and rotation.
void putPieceOnObject(ClonePiece& piece, const ObjectRun& entry);

void setUpClones(CompileContext& context, EffectRecord& effect, ObjectEntry& entry, int frameOffset,
                 int pieceCount);

// rand() / 32767 of the program's generator: a float in 0..1.
float randomUnit(RandomSource& random);

}  // namespace vimbel
