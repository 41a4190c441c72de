#pragma once
// DefineShape, DefineShape2 and DefineShape3 bodies (after the character id):
// the style tables and shape records, turned into painter paths. Each fill
// style's edges (fill 1 forward, fill 0 reversed) are chained into closed
// contours and filled even-odd, as SWF players fill these shape versions.

#include <optional>

#include "player/SwfBitReader.h"
#include "player/Characters.h"

namespace vimbel::player {

// shapeVersion: 1, 2 or 3 (the tag). Nothing when the records are malformed.
std::optional<Shape> readShape(SwfBitReader& in, int shapeVersion);

}  // namespace vimbel::player
