#pragma once
// Draws one glyph outline with the shape pen: each contour is a filled figure
// of lines and quadratic curves, closed back to its start. Points are the
// whole parts of the 16.16 outline values, in font units, y up.

#include <algorithm>
#include <cstdint>

#include "fonts/GlyphOutline.h"
#include "swf/ShapePen.h"
#include "swf/SwfShape.h"

namespace vimbel {

// Where the pen went after each edge: the ink of a text as drawn.
struct InkBounds {
  std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;

  void see(const ShapePen& pen) {
    minX = std::min(minX, pen.x());
    maxX = std::max(maxX, pen.x());
    minY = std::min(minY, pen.y());
    maxY = std::max(maxY, pen.y());
  }
};

// The first contour starts the glyph's fill (with the given line style, 0 for
// none); later contours only move the pen.
void drawGlyphOutline(const GlyphOutline& glyph, int lineIndex, SwfShape& shape, ShapePen& pen, InkBounds& ink);

}  // namespace vimbel
