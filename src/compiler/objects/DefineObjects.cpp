/*
 * Sends an object to the character builders for its kind. The three checks are independent, so a
 * kind that matched more than one of them would be built by each.
 */
#include "compiler/objects/DefineObjects.h"

#include "compiler/images/ImageObjects.h"
#include "compiler/links/LinkButton.h"
#include "compiler/text/DefineTextObject.h"
#include "model/Kinds.h"

namespace vimbel {

void defineObjectCharacters(CompileContext& context, ObjectEntry& entry) {
  const int kind = entry.object->objectKind();
  if (kind == ObjectKind::text) defineTextObject(context, entry);
  if (isImageObjectKind(kind)) defineImageObject(context, entry);
  if (isButtonKind(kind)) defineButton(context, entry);
}

}  // namespace vimbel
