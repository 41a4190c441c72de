/*
 * Writes the shape records for one outline, converts fill matrices into SWF matrices, and computes
 * the bounds that shape builders share.
 */
#include "compiler/images/ShapeDrawing.h"

#include "compiler/Truncate.h"

namespace vimbel {

void drawOutline(SwfShape& shape, const Outline& outline, int fillIndex, int lineIndex) {
  // This one style change both selects the styles and moves the pen, so the outline's edges that
  // follow are drawn from its start point.
  SwfStyleChange start;
  start.hasLine = true;
  start.hasFill1 = true;
  start.hasMove = true;
  start.moveX = outline.startX;
  start.moveY = outline.startY;
  start.fill1Index = fillIndex;
  start.lineIndex = lineIndex;
  shape.addRecord(start);
  for (const OutlineEdge& edge : outline.edges) {
    if (edge.curved) {
      shape.addRecord(SwfCurvedEdge{edge.dx, edge.dy, edge.anchorDx, edge.anchorDy});
    } else {
      shape.addRecord(SwfStraightEdge{edge.dx, edge.dy});
    }
  }
  shape.addRecord(SwfEndShape{});
}

SwfMatrix toSwfMatrix(const FillMatrix& matrix) {
  return SwfMatrix(true, matrix.scaleX, matrix.scaleY, true, matrix.rotate0, matrix.rotate1,
                   matrix.translateX, matrix.translateY);
}

SwfRect frameBounds(int movieWidth, int movieHeight, double boundsScale) {
  // A zero or negative scale falls back to 1, so the division below can neither divide by zero nor
  // turn the rectangle inside out.
  const double scale = boundsScale > 0 ? boundsScale : 1.0;
  // Pixels become twips (×20) and are then divided by the scale. For example, a 400×300 movie at
  // scale 2 gives w=4000 and h=3000, and so the rectangle (-4000,-3000)–(4000,3000).
  const int w = truncToInt(movieWidth * 20 / scale);
  const int h = truncToInt(movieHeight * 20 / scale);
  return SwfRect(-w, -h, w, h);
}

}  // namespace vimbel
