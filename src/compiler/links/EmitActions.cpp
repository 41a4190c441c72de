#include "compiler/links/EmitActions.h"

namespace vimbel {

void emitActions(CompileContext& /*context*/, SceneRecord& /*scene*/, int /*frame*/) {}

}  // namespace vimbel
