/*
 * Evaluates a quadratic curve on each axis by two rounds of linear interpolation, truncating only
 * the final coordinate.
 */
#include "compiler/QuadraticPoint.h"

#include "compiler/Truncate.h"

namespace vimbel {

namespace {

int curveCoordinate(int start, int control, int end, float t) {
  const double s = 1.0 - t;
  // Example: at t 0.5 over 0, 10, 20, a is 5, b is 15 and the result is 10.
  const float a = static_cast<float>(s * start + static_cast<double>(t) * control);
  const float b = static_cast<float>(s * control + static_cast<double>(t) * end);
  return truncToInt(s * a + static_cast<double>(t) * b);
}

}  // namespace

PixelPoint quadraticPoint(int x0, int y0, int cx, int cy, int x1, int y1, float t) {
  return {curveCoordinate(x0, cx, x1, t), curveCoordinate(y0, cy, y1, t)};
}

}  // namespace vimbel
