#pragma once
// Draws a text's glyph outlines into one shape, in font units, aligned around
// the shape's origin. Two passes walk the text with the same drawing steps:
// the first only measures where the pen goes, the second draws from the
// origin that the measured ink and the alignment call for.

#include <memory>

#include "compiler/objects/FontCache.h"
#include "compiler/text/TextShapeRequest.h"
#include "platform/Ui.h"
#include "swf/SwfCharacterIds.h"
#include "swf/SwfShape.h"

namespace vimbel {

// None when the font cannot be created. Fills `metrics`; when the font's
// widths cannot all be read it says "Glyph Error" and goes on with whatever
// widths `metrics` holds.
std::unique_ptr<SwfShape> renderTextOutline(SwfCharacterIds& ids, const TextShapeRequest& request,
                                            const SwfColour& fillColour,
                                            const SwfColour& lineColour, int lineWidthTwips,
                                            TextMetrics& metrics, FontCache& fonts, Ui& ui);

// Windows' MulDiv: a × b / c rounded to the nearest integer.
int mulDiv(int a, int b, int c);

}  // namespace vimbel
