#pragma once
// The outlines of the filled figures, centred on their own origin. Sizes are
// pixels; every product is truncated toward zero as it becomes a twip count.

#include <optional>

#include "compiler/images/Outline.h"

namespace vimbel {

// Width and height below 1 are raised to 1 by every figure.
Outline rectangleOutline(int width, int height);
// The same rectangle drawn from the opposite corner, as picture fills use it.
Outline pictureRectangleOutline(int width, int height);
// cornerSize in percent of the width and height.
Outline roundedRectangleOutline(int width, int height, int cornerSize);
Outline ellipseOutline(int width, int height);

struct PolygonShape {
  int vertices = 0;
  double startDegrees = 0;
};
// The polygon of a polygon code (13 triangle, 7 pentagon, 2 hexagon, 5 octagon).
std::optional<PolygonShape> polygonForCode(int code);
Outline polygonOutline(int width, int height, const PolygonShape& polygon);

// The 400 x 400 twip square that stands in for a picture that cannot be read.
Outline substituteSquareOutline();

}  // namespace vimbel
