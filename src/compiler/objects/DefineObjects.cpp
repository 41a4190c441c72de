#include "compiler/objects/DefineObjects.h"

#include "compiler/text/DefineTextObject.h"
#include "model/Kinds.h"

namespace vimbel {

void defineObjectCharacters(CompileContext& context, ObjectRecord& object) {
  if (object.objectKind() == ObjectKind::text) defineTextObject(context, object);
}

}  // namespace vimbel
