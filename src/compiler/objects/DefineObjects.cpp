#include "compiler/objects/DefineObjects.h"

namespace vimbel {

void defineObjectCharacters(CompileContext& /*context*/, ObjectRecord& /*object*/) {}

}  // namespace vimbel
