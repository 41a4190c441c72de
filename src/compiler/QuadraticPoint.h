#pragma once
// A point on a quadratic curve, computed the way the curved path needs it:
// de Casteljau on whole-pixel coordinates, truncated to whole pixels.

namespace vimbel {

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// The point at t (0 = start, 1 = end) of the curve from (x0, y0) through the
// control (cx, cy) to (x1, y1).
PixelPoint quadraticPoint(int x0, int y0, int cx, int cy, int x1, int y1, float t);

}  // namespace vimbel
