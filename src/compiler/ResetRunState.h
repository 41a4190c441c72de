#pragma once
// The evaluators of effects, events and link actions keep their working state
// in those records. Before a compile it goes back to its starting value, so
// that no compile depends on the one before it.

#include "model/Model.h"

namespace vimbel {

void resetRunState(Model& model);

}  // namespace vimbel
