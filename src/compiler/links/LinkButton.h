#pragma once
// Link buttons (object kinds 0, 14 and 15): a DefineButton2 whose up, down and
// over states show the figures of looks 1, 2 and 3, with the click sound and
// the actions of the button's three condition slots. A state of kind 12 shows
// its text as a label instead of a figure.
//
// Slots and the object's button actions: slot P (pressed, OverUpToOverDown) is
// button action 1, slot R (released inside, OverDownToOverUp) action 2, slot O
// (rolled over, IdleToOverUp) action 3; action 0 keeps the link's own copy of
// its address and is not a condition. The editors enable actions 0 and 1 of a
// link, so the address opens once, when the movie is pressed. Per slot a:
// the target is button block a's first text, the and-play flag action a's
// first setting, the time values its two values.

#include "compiler/CompileContext.h"

namespace vimbel {

bool isButtonKind(int objectKind);

// Adds the state shapes, the click sound, the button and its button sound to
// the movie and records the button's id in `buttonCharacterId`.
void defineButton(CompileContext& context, ObjectEntry& entry);

}  // namespace vimbel
