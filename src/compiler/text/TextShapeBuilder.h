#pragma once
// Turns a text request into one DefineShape3 character of glyph outlines and
// adds it to the movie. A face that cannot be created is reported and
// replaced by "Arial".

#include "compiler/objects/FontCache.h"
#include "compiler/text/TextShapeRequest.h"
#include "platform/Ui.h"
#include "swf/SwfMovie.h"
#include "swf/SwfShape.h"

namespace vimbel {

// The shape, now owned by `movie`; null when not even the substitute font
// could be created.
SwfShape* buildTextShape(const TextShapeRequest& request, TextMetrics& metrics, SwfMovie& movie,
                         FontCache& fonts, Ui& ui);

}  // namespace vimbel
