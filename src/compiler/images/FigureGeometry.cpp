/*
 * Builds each figure's outline as a start point in twips plus relative edges meant to close back
 * at that start. Pixel sizes are raised to at least 1 and multiplied by 20. Rectangles and
 * polygons use straight edges; rounded rectangles mix lines and quadratic curves, and ellipses use
 * eight curves. polygonForCode turns a polygon code into a vertex count and a starting angle for
 * polygonOutline.
 */
#include "compiler/images/FigureGeometry.h"

#include <algorithm>
#include <cmath>

#include "compiler/Angles.h"

namespace vimbel {

namespace {

int atLeastOne(int value) { return std::max(value, 1); }

int truncated(double value) { return static_cast<int>(value); }

}  // namespace

Outline rectangleOutline(int width, int height) {
  const int wt = atLeastOne(width) * 20;
  const int ht = atLeastOne(height) * 20;
  // Example: 10 x 6 pixels gives wt 200 and ht 120, a start at (-100, 60), then edges 0,-120;
  // 200,0; 0,120; -200,0, which sum to zero.
  return {-wt / 2, ht / 2,
          {OutlineEdge::line(0, -ht), OutlineEdge::line(wt, 0), OutlineEdge::line(0, ht),
           OutlineEdge::line(-wt, 0)}};
}

Outline pictureRectangleOutline(int width, int height) {
  width = atLeastOne(width);
  height = atLeastOne(height);
  const int wt = width * 20;
  const int ht = height * 20;
  // The start is (wt / 2, -ht / 2) and the edges run the opposite way round.
  return {width * 10, -height * 10,
          {OutlineEdge::line(-wt, 0), OutlineEdge::line(0, ht), OutlineEdge::line(wt, 0),
           OutlineEdge::line(0, -ht)}};
}

Outline roundedRectangleOutline(int width, int height, int cornerSize) {
  const double wt = atLeastOne(width) * 20;
  const double ht = atLeastOne(height) * 20;
  // r is the share of each side taken by one corner and side is the straight share left. Example:
  // cornerSize 25 with a height of 10 pixels gives ht 200, a straight run of 100 twips and corner
  // curves of 50.
  const double r = cornerSize / 100.0;
  const double side = 1 - 2 * r;
  // The outline starts on the right edge, at the lower end of its straight run.
  Outline outline{static_cast<int>(wt) / 2, truncated(-side * ht / 2), {}};
  outline.edges = {
      OutlineEdge::line(0, truncated(side * ht)),
      OutlineEdge::curve(0, truncated(r * ht), truncated(-r * wt), 0),
      OutlineEdge::line(truncated(-side * wt), 0),
      OutlineEdge::curve(truncated(-r * wt), 0, 0, truncated(-r * ht)),
      OutlineEdge::line(0, truncated(-side * ht)),
      OutlineEdge::curve(0, truncated(-r * ht), truncated(r * wt), 0),
      OutlineEdge::line(truncated(side * wt), 0),
      OutlineEdge::curve(truncated(r * wt), 0, 0, truncated(r * ht)),
  };
  return outline;
}

Outline ellipseOutline(int width, int height) {
  // Four-decimal constants of the eight-arc approximation; the curve points are
  // these, not the exact trigonometric values.
  constexpr double e1 = 0.1465;
  constexpr double e2 = 0.207;
  constexpr double e3 = 0.8535;
  width = atLeastOne(width);
  height = atLeastOne(height);
  const double w = width * 20;
  const double h = height * 20;
  const auto x = [w](double factor) { return truncated(factor * w); };
  const auto y = [h](double factor) { return truncated(factor * h); };
  // The halving is integer division. Example: a width of 10 gives truncated(-5 + 8.535) = 3, so a
  // start x of 60 twips.
  Outline outline{truncated(-(width / 2) + width * e3) * 20,
                  truncated(-(height / 2) + height * e3) * 20,
                  {}};
  // Each curve's control and anchor deltas are scaled and truncated one by one.
  outline.edges = {
      OutlineEdge::curve(x(-e1), y(e1), x(-e2), 0),  OutlineEdge::curve(x(-e2), 0, x(-e1), y(-e1)),
      OutlineEdge::curve(x(-e1), y(-e1), 0, y(-e2)), OutlineEdge::curve(0, y(-e2), x(e1), y(-e1)),
      OutlineEdge::curve(x(e1), y(-e1), x(e2), 0),   OutlineEdge::curve(x(e2), 0, x(e1), y(e1)),
      OutlineEdge::curve(x(e1), y(e1), 0, y(e2)),    OutlineEdge::curve(0, y(e2), x(-e1), y(e1)),
  };
  return outline;
}

std::optional<PolygonShape> polygonForCode(int code) {
  switch (code) {
    case 13: return PolygonShape{3, 30.0};
    case 7: return PolygonShape{5, -18.0};
    case 2: return PolygonShape{6, 0.0};
    case 5: return PolygonShape{8, 22.5};
    default: return std::nullopt;
  }
}

Outline polygonOutline(int width, int height, const PolygonShape& polygon) {
  // The half size is an integer before scaling: a width of 11 gives 5, so a radius of 100 twips.
  const double radiusX = (atLeastOne(width) / 2) * 20.0;
  const double radiusY = (atLeastOne(height) / 2) * 20.0;
  // Fewer than 3 vertices are raised to 3.
  const int n = std::max(polygon.vertices, 3);
  const double start = polygon.startDegrees * twoPi / 360.0;
  const auto vertexX = [&](int k) { return std::cos(start + k * twoPi / n) * radiusX; };
  const auto vertexY = [&](int k) { return std::sin(start + k * twoPi / n) * radiusY; };
  // Example: a hexagon 20 pixels wide has radiusX 200 and starts at vertex 0, (200, 0).
  Outline outline{truncated(vertexX(0)), truncated(vertexY(0)), {}};
  int sumX = 0;
  int sumY = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const int dx = truncated(vertexX(k + 1) - vertexX(k));
    const int dy = truncated(vertexY(k + 1) - vertexY(k));
    outline.edges.push_back(OutlineEdge::line(dx, dy));
    sumX += dx;
    sumY += dy;
  }
  // Separately truncated deltas can miss the first vertex by a twip or two; the
  // last edge goes exactly back to it so that the fill is closed.
  outline.edges.push_back(OutlineEdge::line(-sumX, -sumY));
  return outline;
}

Outline substituteSquareOutline() {
  // Starts at (-200, 200) and goes down, right, up and left by 400 twips.
  return {-200, 200,
          {OutlineEdge::line(0, -400), OutlineEdge::line(400, 0), OutlineEdge::line(0, 400),
           OutlineEdge::line(-400, 0)}};
}

}  // namespace vimbel
