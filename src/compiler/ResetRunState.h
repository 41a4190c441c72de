#pragma once
// Before a compile, every run-time field the compile writes goes back to its
// starting value, so that no compile depends on the one before it.

#include "model/Model.h"

namespace vimbel {

void resetRunState(Model& model);

}  // namespace vimbel
