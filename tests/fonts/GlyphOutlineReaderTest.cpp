/*
 * Feeds hand-built FreeType outlines to readGlyphOutline and compares the contours it returns.
 * Quadratic points pass through as line and spline records, and coordinates are scaled into 16.16
 * fixed-point values. Cubic segments become quadratic records of two points each, and broken
 * outlines give no result.
 */
#include <gtest/gtest.h>

#include "fonts/GlyphOutlineReader.h"

namespace vimbel {
namespace {

// FreeType's point tags: on the curve, quadratic control and cubic control.
constexpr char on = FT_CURVE_TAG_ON, conic = FT_CURVE_TAG_CONIC, cubic = FT_CURVE_TAG_CUBIC;

struct Point {
  long x, y;
  char tag;
};

// Holds the arrays a FreeType outline points into.
struct TestOutline {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;

  TestOutline(std::initializer_list<std::vector<Point>> shape) {
    for (const auto& contour : shape) {
      for (const auto& p : contour) {
        points.push_back({p.x, p.y});
        tags.push_back(p.tag);
      }
      // FreeType stores for each contour the index of its last point, so the entry is the running
      // point count minus one.
      contours.push_back(static_cast<short>(points.size() - 1));
    }
  }
  // The outline only borrows the vectors' arrays. The TestOutline must outlive it and must not
  // grow while it is in use.
  FT_Outline view() {
    FT_Outline outline{};
    outline.n_contours = static_cast<short>(contours.size());
    outline.n_points = static_cast<short>(points.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = contours.data();
    return outline;
  }
};

// A whole unit is 65536 raw, so pt(1, 0) has x.raw 65536.
OutlinePoint pt(int x, int y) { return {{x * 65536}, {y * 65536}}; }
OutlineRecord line(std::vector<OutlinePoint> points) { return {OutlinePrimitive::Line, std::move(points)}; }
OutlineRecord spline(std::vector<OutlinePoint> points) { return {OutlinePrimitive::QuadraticSpline, std::move(points)}; }

struct ReadCase {
  const char* name;
  TestOutline outline;
  OutlineContour expected;
};

TEST(GlyphOutlineReader, QuadraticContoursPassThrough) {
  // Records keep the points as stored: consecutive control points stay in one spline record with
  // no midpoints inserted, and a contour closes back at its start. With no point on the curve, the
  // start is the midpoint of the last and first points, so (0, 0) and (0, 10) give (0, 5).
  ReadCase cases[] = {
      {"polygon", {{{0, 0, on}, {0, 10, on}, {10, 10, on}, {10, 0, on}}},
       {pt(0, 0), {line({pt(0, 10), pt(10, 10), pt(10, 0)})}}},
      {"spline then a spline closing at the start",
       {{{0, 0, on}, {0, 10, conic}, {10, 10, conic}, {10, 0, on}, {10, -10, conic}}},
       {pt(0, 0), {spline({pt(0, 10), pt(10, 10), pt(10, 0)}), spline({pt(10, -10), pt(0, 0)})}}},
      {"line after a spline starts a new record",
       {{{0, 0, on}, {5, 10, conic}, {10, 0, on}, {10, -5, on}}},
       {pt(0, 0), {spline({pt(5, 10), pt(10, 0)}), line({pt(10, -5)})}}},
      {"first point off the curve: starts at the last", {{{0, 10, conic}, {10, 10, on}, {10, 0, on}}},
       {pt(10, 0), {spline({pt(0, 10), pt(10, 10)})}}},
      {"no point on the curve: starts between the last and the first",
       {{{0, 10, conic}, {10, 10, conic}, {10, 0, conic}, {0, 0, conic}}},
       {pt(0, 5), {spline({pt(0, 10), pt(10, 10), pt(10, 0), pt(0, 0), pt(0, 5)})}}},
  };
  for (auto& c : cases) {
    const FT_Outline outline = c.outline.view();
    const auto result = readGlyphOutline(outline, 1.0);
    ASSERT_TRUE(result) << c.name;
    ASSERT_EQ(result->size(), 1u) << c.name;
    EXPECT_EQ(result->front(), c.expected) << c.name;
  }
}

TEST(GlyphOutlineReader, ScalesToFixedPointDeviceUnits) {
  TestOutline shape{{{0, 0, on}, {-1, 3, on}}, {{4, 4, on}, {6, 4, on}}};
  const FT_Outline outline = shape.view();
  const auto result = readGlyphOutline(outline, 0.5);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->size(), 2u);
  const OutlinePoint p = (*result)[0].records[0].points[0];
  // -1 scaled by 0.5 is -0.5. integerPart rounds down to -1, and fraction holds the remaining
  // half.
  EXPECT_EQ(p.x.raw, -32768);  // -0.5
  EXPECT_EQ(p.x.integerPart(), -1);
  EXPECT_EQ(p.x.fraction(), 0x8000);
  EXPECT_EQ(p.y.raw, 3 * 32768);
  // The second contour's first point (4, 4) halved.
  EXPECT_EQ((*result)[1].start, pt(2, 2));
}

TEST(GlyphOutlineReader, CubicCurvesBecomeQuadraticsEndingAtTheirAnchor) {
  TestOutline shape{{{0, 0, on}, {0, 1000, cubic}, {1000, 1000, cubic}, {1000, 0, on}}};
  const FT_Outline outline = shape.view();
  const auto result = readGlyphOutline(outline, 1.0);
  ASSERT_TRUE(result);
  const auto& records = result->front().records;
  // The cubic needs more than one quadratic piece.
  ASSERT_GT(records.size(), 1u);
  for (const auto& record : records) {
    EXPECT_EQ(record.kind, OutlinePrimitive::QuadraticSpline);
    EXPECT_EQ(record.points.size(), 2u);
  }
  EXPECT_EQ(records.back().points.back(), pt(1000, 0));
}

TEST(GlyphOutlineReader, MalformedOutlinesGiveNone) {
  // A single cubic control point between two points on the curve is rejected.
  TestOutline loneCubic{{{0, 0, on}, {0, 10, cubic}, {10, 0, on}}};
  FT_Outline outline = loneCubic.view();
  EXPECT_FALSE(readGlyphOutline(outline, 1.0));

  TestOutline pastTheEnd{{{0, 0, on}, {1, 1, on}}};
  // The contour claims to end at point 7 while only two points exist.
  pastTheEnd.contours[0] = 7;
  outline = pastTheEnd.view();
  EXPECT_FALSE(readGlyphOutline(outline, 1.0));
}

}  // namespace
}  // namespace vimbel
