#pragma once
// Defines the characters of every object, in compile order, before the first
// frame: sets each object's colour-effect and clone flags, readies image
// sequences to play, then has the object's character builder run.

#include "compiler/CompileContext.h"

namespace vimbel {

void defineObjects(CompileContext& context);

}  // namespace vimbel
