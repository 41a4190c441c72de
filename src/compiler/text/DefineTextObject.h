#pragma once
// The characters of a text object (kind 12): one shape of its whole text, or,
// when a clone effect breaks it apart, one shape per letter or line.

#include "compiler/CompileContext.h"

namespace vimbel {

void defineTextObject(CompileContext& context, ObjectEntry& entry);

}  // namespace vimbel
