#pragma once
// Puts the model into compile order and times it: the scene list becomes the
// movie's scenes in playing order (the overlay scene first or last with the
// scene attached to it), the object and effect lists follow their owners, and
// records of no listed owner are dropped. Then the scenes, actions, effects,
// events and objects get their times in seconds.

#include <string_view>

#include "compiler/CompileContext.h"

namespace vimbel {

// Sets context.movie (null when no movie has that name, and nothing else is
// done), context.overlay and context.index.
void prepareCompileOrder(CompileContext& context, std::string_view movieName);

}  // namespace vimbel
