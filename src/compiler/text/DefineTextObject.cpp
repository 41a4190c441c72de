/*
 * Defines a text object's character. Objects with clones go to the splitter; the others get one
 * shape of their first look, and its id and measurements are stored on the entry.
 */
#include "compiler/text/DefineTextObject.h"

#include "compiler/text/TextObjectRequest.h"
#include "compiler/text/TextObjectSplitter.h"
#include "compiler/text/TextShapeBuilder.h"

namespace vimbel {

void defineTextObject(CompileContext& context, ObjectEntry& entry) {
  if (entry.hasClones == 1) {
    splitTextObject(context, entry);
    return;
  }
  TextMetrics metrics;
  const SwfShape* shape =
      buildTextShape(textObjectRequest(*entry.object, *context.movie), metrics, context.swf, context.fonts, context.ui);
  // The id is 0 when no shape was built.
  entry.characterId = shape != nullptr ? shape->characterId() : 0;
  storeTextMetrics(metrics, entry);
}

}  // namespace vimbel
