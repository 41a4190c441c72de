#include "compiler/objects/DefineObjects.h"

#include "compiler/images/ImageObjects.h"
#include "compiler/links/LinkButton.h"
#include "compiler/text/DefineTextObject.h"
#include "model/Kinds.h"

namespace vimbel {

void defineObjectCharacters(CompileContext& context, ObjectRecord& object) {
  const int kind = object.objectKind();
  if (kind == ObjectKind::text) defineTextObject(context, object);
  if (isImageObjectKind(kind)) defineImageObject(context, object);
  if (isButtonKind(kind)) defineButton(context, object);
}

}  // namespace vimbel
