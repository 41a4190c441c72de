#include "compiler/Autosave.h"

#include "files/MovieFile.h"

namespace vimbel {

void autosaveBeforePreview(CompileContext& context) {
  if (!context.settings.autosave || context.mode != previewMode) return;
  // A failed autosave must not stop the preview; nobody is told, as before.
  autosaveModel(context.model, context.settings.installDirectory.string());
}

}  // namespace vimbel
