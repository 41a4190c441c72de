#include "compiler/text/GlyphDrawing.h"

#include <cmath>

#include "compiler/Truncate.h"

namespace vimbel {
namespace {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

Point whole(const OutlinePoint& p) { return {p.x.integerPart(), p.y.integerPart()}; }

// The implied on-curve point between two off-curve points of a spline.
Point midpoint(const OutlinePoint& a, const OutlinePoint& b) {
  auto mid = [](Fixed16 u, Fixed16 v) {
    return truncToInt((u.integerPart() + u.fraction() / 65535.0 + v.integerPart() + v.fraction() / 65535.0) / 2);
  };
  return {mid(a.x, b.x), mid(a.y, b.y)};
}

// Points P0 … Pn−1: a curve with each Pi as control point, ending midway to
// the next one, and the last curve ending on Pn−1 itself.
void drawSpline(const std::vector<OutlinePoint>& points, SwfShape& shape, ShapePen& pen, InkBounds& ink) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point control = whole(points[i]);
    const Point anchor = i + 2 < n ? midpoint(points[i], points[i + 1]) : whole(points[n - 1]);
    pen.penCurveTo(shape, control.x, control.y, anchor.x, anchor.y);
    ink.see(pen);
  }
}

void drawLines(const std::vector<OutlinePoint>& points, SwfShape& shape, ShapePen& pen, InkBounds& ink) {
  for (const OutlinePoint& p : points) {
    pen.penLineTo(shape, whole(p).x, whole(p).y);
    ink.see(pen);
  }
}

}  // namespace

void drawGlyphOutline(const GlyphOutline& glyph, int lineIndex, SwfShape& shape, ShapePen& pen, InkBounds& ink) {
  bool firstContour = true;
  for (const OutlineContour& contour : glyph) {
    const Point start = whole(contour.start);
    if (firstContour) {
      pen.penStartFill(shape, start.x, start.y, lineIndex);
    } else {
      pen.penMoveTo(shape, start.x, start.y, lineIndex);
    }
    firstContour = false;
    for (const OutlineRecord& record : contour.records) {
      if (record.kind == OutlinePrimitive::QuadraticSpline) {
        drawSpline(record.points, shape, pen, ink);
      } else {
        drawLines(record.points, shape, pen, ink);
      }
    }
    pen.penLineToIfMoved(shape, start.x, start.y);
    ink.see(pen);
  }
}

}  // namespace vimbel
