#pragma once
// DefineButton2 bodies (after the id) and DefineButtonSound.

#include <optional>

#include "player/SwfBitReader.h"
#include "player/Characters.h"

namespace vimbel::player {

std::optional<Button> readButton2(SwfBitReader& in);

// DefineButtonSound after the button id: the four sound ids (0 for none).
std::optional<ButtonSounds> readButtonSounds(SwfBitReader& in);

}  // namespace vimbel::player
