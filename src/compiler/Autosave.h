#pragma once
// Before a preview, the model can be saved to preview.tvr in the install
// folder, so that a crash of the player does not lose the user's work.

#include "compiler/CompileContext.h"

namespace vimbel {

// Saves when the autosave setting is on and the compile is a preview.
void autosaveBeforePreview(CompileContext& context);

}  // namespace vimbel
