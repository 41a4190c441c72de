#pragma once
// Action records of DoAction tags and button conditions.

#include <optional>

#include "player/Actions.h"
#include "player/SwfBitReader.h"

namespace vimbel::player {

// Reads actions up to and including the end byte 0. Nothing when a record
// runs past the data or the end byte is missing.
std::optional<ActionList> readActions(SwfBitReader& in);

}  // namespace vimbel::player
