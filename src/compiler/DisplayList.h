#pragma once
// The compiler's changes to the display list. Every worker goes through these
// so that the movie never removes or moves an empty depth, and never places a
// character on a taken depth without replacing what is there: players and
// checkers reject such files.

#include "compiler/Appearance.h"

namespace vimbel {

// Shows the character at the depth (replacing whatever the depth holds).
void placeCharacter(CompileContext& context, int depth, int characterId, const Appearance& look);
// Moves, scales or recolours what the depth holds; nothing when it is empty.
void moveCharacter(CompileContext& context, int depth, const Appearance& look);
// Clears the depth; nothing when it is empty.
void removeDepth(CompileContext& context, int depth);

}  // namespace vimbel
