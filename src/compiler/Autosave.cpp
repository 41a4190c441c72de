#include "compiler/Autosave.h"

namespace vimbel {

void autosaveBeforePreview(CompileContext& context) {
  if (!context.settings.autosave || context.mode != previewMode) return;
  // NOT DONE YET: the movie-file writer is not in the tree yet. When it is,
  // write context.model to context.settings.installDirectory / "preview.tvr"
  // with it here.
}

}  // namespace vimbel
