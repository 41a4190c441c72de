/*
 * Turns y-up drawing calls into SWF shape records. Each point gets the origin added, and the pen
 * keeps its absolute position y-up in px_/py_. Edges are recorded as deltas from that position
 * with y negated. A moveTo records the absolute position, y negated.
 */
#include "swf/ShapePen.h"

namespace vimbel {

void ShapePen::penSetOrigin(std::int32_t x, std::int32_t y) {
  ox_ = x;
  oy_ = y;
}

void ShapePen::penShiftOrigin(std::int32_t dx, std::int32_t dy) {
  ox_ += dx;
  oy_ += dy;
}

void ShapePen::moveTo(SwfShape& shape, SwfStyleChange change, std::int32_t x, std::int32_t y) {
  px_ = x + ox_;
  py_ = y + oy_;
  change.hasMove = true;
  change.moveX = px_;
  change.moveY = -py_;
  shape.addRecord(change);
}

void ShapePen::penStartFill(SwfShape& shape, std::int32_t x, std::int32_t y, int lineIndex) {
  SwfStyleChange change;
  change.hasLine = true;
  change.lineIndex = lineIndex;
  change.hasFill1 = true;
  change.fill1Index = 1;
  moveTo(shape, change, x, y);
}

void ShapePen::penMoveTo(SwfShape& shape, std::int32_t x, std::int32_t y, int) {
  moveTo(shape, SwfStyleChange{}, x, y);
}

void ShapePen::penLineTo(SwfShape& shape, std::int32_t x, std::int32_t y) {
  // Example: with origin (100, 0) and the pen at (100, 50), penLineTo(20, 10) records (20, 40),
  // since positive y runs down in SWF.
  shape.addRecord(SwfStraightEdge{x + ox_ - px_, py_ - (y + oy_)});
  px_ = x + ox_;
  py_ = y + oy_;
}

void ShapePen::penCurveTo(SwfShape& shape, std::int32_t cx, std::int32_t cy, std::int32_t ax,
                          std::int32_t ay) {
  // The control delta is taken from the pen and the anchor delta from the control. Both have y
  // negated, which is why the anchor's y term reads cy - ay.
  shape.addRecord(SwfCurvedEdge{cx + ox_ - px_, py_ - (cy + oy_), ax - cx, cy - ay});
  px_ = ax + ox_;
  py_ = ay + oy_;
}

void ShapePen::penLineToIfMoved(SwfShape& shape, std::int32_t x, std::int32_t y) {
  // Otherwise the pen is already there.
  if (x + ox_ != px_ || y + oy_ != py_) penLineTo(shape, x, y);
}

}  // namespace vimbel
