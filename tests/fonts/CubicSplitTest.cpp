/*
 * Tests splitCubic, which turns one cubic Bézier into a chain of quadratic pieces, each starting
 * where the last one ended. It measures how far sampled points of the quadratics lie from a
 * densely sampled cubic. It also checks that a tighter tolerance yields more pieces and that an
 * exact quadratic stays one piece.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fonts/CubicSplit.h"

namespace vimbel {
namespace {

PointD cubicAt(PointD p0, PointD c1, PointD c2, PointD p3, double t) {
  const double u = 1 - t;
  // Bernstein form of the cubic: t = 0 gives p0 and t = 1 gives p3.
  return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
          u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
}

PointD quadAt(PointD p0, PointD c, PointD p1, double t) {
  const double u = 1 - t;
  return {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
}

// Largest distance from any sampled point of the quadratics to the cubic.
double worstDistance(PointD p0, PointD c1, PointD c2, PointD p3, const std::vector<QuadraticSegment>& pieces) {
  std::vector<PointD> cubic;
  // The nearest-sample distance can exceed the true distance by up to half the gap between
  // neighbouring samples, which is the slack the + 1 in the check covers.
  for (int i = 0; i <= 4000; ++i) cubic.push_back(cubicAt(p0, c1, c2, p3, i / 4000.0));
  double worst = 0;
  PointD start = p0;
  for (const auto& piece : pieces) {
    for (int i = 0; i <= 50; ++i) {
      const PointD q = quadAt(start, piece.control, piece.end, i / 50.0);
      double best = 1e300;
      for (const auto& p : cubic) best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
      worst = std::max(worst, best);
    }
    // The first piece starts at p0, each later one at the previous piece's end.
    start = piece.end;
  }
  return worst;
}

TEST(CubicSplit, StaysWithinTheToleranceAndEndsAtTheCubicsEnd) {
  const PointD p0{0, 0}, c1{0, 5000}, c2{8000, 5000}, p3{8000, 0};
  for (double tolerance : {100.0, 10.0, 2.0}) {
    const auto pieces = splitCubic(p0, c1, c2, p3, tolerance);
    ASSERT_FALSE(pieces.empty());
    EXPECT_DOUBLE_EQ(pieces.back().end.x, p3.x);
    EXPECT_DOUBLE_EQ(pieces.back().end.y, p3.y);
    EXPECT_LE(worstDistance(p0, c1, c2, p3, pieces), tolerance + 1) << tolerance;
  }
  EXPECT_LT(splitCubic(p0, c1, c2, p3, 100).size(), splitCubic(p0, c1, c2, p3, 2).size());
}

TEST(CubicSplit, ARaisedQuadraticIsOnePieceWithItsControlPoint) {
  // The quadratic (0,0) (300,600) (900,0) raised to a cubic.
  const PointD p0{0, 0}, c{300, 600}, p1{900, 0};
  // Degree raising puts each cubic control two thirds of the way from its end point to the
  // quadratic control, giving c1 = (200, 400) and c2 = (500, 400).
  const PointD c1{p0.x + 2.0 / 3 * (c.x - p0.x), p0.y + 2.0 / 3 * (c.y - p0.y)};
  const PointD c2{p1.x + 2.0 / 3 * (c.x - p1.x), p1.y + 2.0 / 3 * (c.y - p1.y)};
  const auto pieces = splitCubic(p0, c1, c2, p1, 1);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].control.x, 300, 1e-9);
  EXPECT_NEAR(pieces[0].control.y, 600, 1e-9);
}

}  // namespace
}  // namespace vimbel
