#include "compiler/text/DefineTextObject.h"

#include "compiler/text/TextObjectRequest.h"
#include "compiler/text/TextObjectSplitter.h"
#include "compiler/text/TextShapeBuilder.h"

namespace vimbel {

void defineTextObject(CompileContext& context, ObjectRecord& object) {
  if (object.hasClones == 1) {
    splitTextObject(context, object);
    return;
  }
  TextMetrics metrics;
  const SwfShape* shape =
      buildTextShape(textObjectRequest(object, *context.movie), metrics, context.swf, context.fonts, context.ui);
  object.characterId = shape != nullptr ? shape->characterId() : 0;
  storeTextMetrics(metrics, object);
}

}  // namespace vimbel
