#pragma once
// Turns a FreeType outline in font units into the contours of a GlyphOutline:
// quadratic (TrueType) curves pass through as they are, cubic (CFF) curves are
// split into quadratics, and the points are scaled to 16.16 device units.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <optional>

#include "fonts/GlyphOutline.h"

namespace vimbel {

// `unitsToPixels` scales font units to device pixels. None when the outline is
// malformed (contour ends out of order, points of mixed curve kinds).
std::optional<GlyphOutline> readGlyphOutline(const FT_Outline& outline, double unitsToPixels);

}  // namespace vimbel
