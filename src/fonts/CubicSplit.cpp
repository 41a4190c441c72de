#include "fonts/CubicSplit.h"

#include <algorithm>
#include <cmath>

namespace vimbel {
namespace {

constexpr int maxPieces = 32;

PointD lerp(PointD a, PointD b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The cubic restricted to [t0, t1], by de Casteljau on both ends.
struct Cubic {
  PointD p0, c1, c2, p3;

  PointD at(double t) const {
    const PointD a = lerp(p0, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
  }
  // Derivative at t, scaled by (t1 - t0) for a piece of that length.
  PointD tangent(double t, double length) const {
    const PointD a = lerp(p0, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p3, t);
    const PointD d = {lerp(b, c, t).x - lerp(a, b, t).x, lerp(b, c, t).y - lerp(a, b, t).y};
    return {3 * d.x * length, 3 * d.y * length};
  }
};

// The quadratic through both ends of a cubic piece whose control point averages
// the two tangent-line estimates: the standard midpoint approximation.
PointD quadraticControl(const Cubic& cubic, double t0, double t1) {
  const double length = t1 - t0;
  const PointD start = cubic.at(t0), end = cubic.at(t1);
  const PointD d0 = cubic.tangent(t0, length), d1 = cubic.tangent(t1, length);
  const PointD fromStart = {start.x + d0.x * 0.5, start.y + d0.y * 0.5};
  const PointD fromEnd = {end.x - d1.x * 0.5, end.y - d1.y * 0.5};
  return lerp(fromStart, fromEnd, 0.5);
}

}  // namespace

std::vector<QuadraticSegment> splitCubic(PointD p0, PointD c1, PointD c2, PointD p3, double tolerance) {
  // The midpoint approximation of a cubic strays at most sqrt(3)/36 × |p3 - 3 c2 + 3 c1 - p0|;
  // cutting the cubic into n equal pieces divides that by n³.
  const double dx = p3.x - 3 * c2.x + 3 * c1.x - p0.x;
  const double dy = p3.y - 3 * c2.y + 3 * c1.y - p0.y;
  const double error = std::sqrt(3.0) / 36.0 * std::hypot(dx, dy);
  const double wanted = tolerance > 0 ? std::cbrt(error / tolerance) : maxPieces;
  const int pieces = std::clamp(static_cast<int>(std::ceil(wanted)), 1, maxPieces);

  const Cubic cubic{p0, c1, c2, p3};
  std::vector<QuadraticSegment> result;
  result.reserve(pieces);
  for (int i = 0; i < pieces; ++i) {
    const double t0 = static_cast<double>(i) / pieces, t1 = static_cast<double>(i + 1) / pieces;
    result.push_back({quadraticControl(cubic, t0, t1), i + 1 == pieces ? p3 : cubic.at(t1)});
  }
  return result;
}

}  // namespace vimbel
