#pragma once
// Cubic Bézier segments (from CFF outlines) approximated by quadratic ones,
// since shapes only know quadratic curves.

#include <vector>

namespace vimbel {

struct PointD {
  double x = 0;
  double y = 0;
};

struct QuadraticSegment {
  PointD control;
  PointD end;
};

// Splits the cubic (p0, c1, c2, p3) into enough quadratics that none strays
// more than `tolerance` from the cubic. The first quadratic starts at p0.
std::vector<QuadraticSegment> splitCubic(PointD p0, PointD c1, PointD c2, PointD p3, double tolerance);

}  // namespace vimbel
