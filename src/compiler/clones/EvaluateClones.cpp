#include "compiler/clones/EvaluateClones.h"

namespace vimbel {

int evaluateClones(CompileContext& /*context*/, EffectRecord& /*effect*/, ObjectRecord& /*object*/,
                   int /*frameOffset*/) {
  return 0;
}

}  // namespace vimbel
