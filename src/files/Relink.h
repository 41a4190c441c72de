#pragma once
// Restoring the cached scene links after a movie file was loaded. Attached
// scenes find their parent scene and actions and objects their scene by name;
// each effect takes the scene name and scene of its object, and each event
// those of its effect. Names compare without regard to letter case; where
// several owners match, the one met last (scenes outermost, then objects,
// then effects, each in list order) decides, and a record without any match
// keeps its links.

#include "model/Model.h"

namespace vimbel {

void relinkModel(Model& model);

}  // namespace vimbel
