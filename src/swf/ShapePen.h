#pragma once
// Drawing in a y-up coordinate system onto a shape: the pen adds an origin to
// every point and negates y, as SWF's y axis points down. One pen serves a
// whole compile: its origin and position persist from one shape to the next,
// and builders set the origin before drawing each object. All values twips.

#include <cstdint>

#include "swf/SwfShape.h"

namespace vimbel {

class ShapePen {
 public:
  void penSetOrigin(std::int32_t x, std::int32_t y);
  void penShiftOrigin(std::int32_t dx, std::int32_t dy);

  // Starts a figure at (x, y): selects fill 1 on the right-hand side and the
  // given line style (0 for none), and moves there.
  void penStartFill(SwfShape& shape, std::int32_t x, std::int32_t y, int lineIndex);
  // Starts a further contour of the same figure; the line index is not used.
  void penMoveTo(SwfShape& shape, std::int32_t x, std::int32_t y, int lineIndex);
  void penLineTo(SwfShape& shape, std::int32_t x, std::int32_t y);
  void penCurveTo(SwfShape& shape, std::int32_t cx, std::int32_t cy, std::int32_t ax,
                  std::int32_t ay);
  // As penLineTo, but adds nothing when the point is the pen's position.
  void penLineToIfMoved(SwfShape& shape, std::int32_t x, std::int32_t y);

  // Pen position and origin, y up.
  std::int32_t x() const { return px_; }
  std::int32_t y() const { return py_; }
  std::int32_t originX() const { return ox_; }
  std::int32_t originY() const { return oy_; }

 private:
  void moveTo(SwfShape& shape, SwfStyleChange change, std::int32_t x, std::int32_t y);

  std::int32_t ox_ = 0;
  std::int32_t oy_ = 0;
  std::int32_t px_ = 0;
  std::int32_t py_ = 0;
};

}  // namespace vimbel
