#pragma once
// Builds the SWF characters of one object by its kind: text outlines
// (kind 12), figures, pictures, clip art and lines, the images of an image
// sequence (kind 16), link buttons (kinds 0, 14, 15). Called once per object
// by defineObjects, in compile order, after the object's colour and clone
// flags are set.
//
// What placement reads afterwards (all in the object's entry):
//  - `characterId`: the object's shape; `buttonCharacterId` for buttons;
//    0 leaves the object unplaced;
//  - image sequences: `sequenceImages` (frames, character and depth of each
//    image; the depths start at `depth2`); the playing state is set already;
//  - text broken apart: `textPieces` and `pieceCount`.

#include "compiler/CompileContext.h"

namespace vimbel {

void defineObjectCharacters(CompileContext& context, ObjectEntry& entry);

}  // namespace vimbel
