/*
 * Checks the outline and fill-matrix helpers. Each outline is a start point plus relative line and
 * curve edges in twips, at 20 per pixel, centred on the origin and closing back on its start. The
 * fill helpers turn gradient slots and picture sizes into stops and matrices.
 */
#include "compiler/images/FigureGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "compiler/images/FillGeometry.h"

namespace vimbel {
namespace {

// Where the pen ends after all edges, relative to the start.
std::pair<int, int> travel(const Outline& outline) {
  int x = 0;
  int y = 0;
  // Adds both the straight part and the anchor part of each edge, so lines and curves both count;
  // a closed outline gives (0, 0).
  for (const OutlineEdge& edge : outline.edges) {
    x += edge.dx + edge.anchorDx;
    y += edge.dy + edge.anchorDy;
  }
  return {x, y};
}

TEST(FigureGeometry, RectangleIsCentredAndZeroWidthBecomesOnePixel) {
  const Outline outline = rectangleOutline(100, 51);
  EXPECT_EQ(outline.startX, -1000);
  // Half the height is taken in twips, not whole pixels: 51 x 20 / 2 = 510.
  EXPECT_EQ(outline.startY, 510);
  EXPECT_EQ(outline.edges,
            (std::vector<OutlineEdge>{OutlineEdge::line(0, -1020), OutlineEdge::line(2000, 0),
                                      OutlineEdge::line(0, 1020), OutlineEdge::line(-2000, 0)}));
  // Zero width is drawn as one pixel, so half of 20 twips puts the start at -10.
  const Outline thin = rectangleOutline(0, 10);
  EXPECT_EQ(thin.startX, -10);
  EXPECT_EQ(thin.edges[1], OutlineEdge::line(20, 0));
}

TEST(FigureGeometry, PictureRectangleStartsAtTheOtherCorner) {
  const Outline outline = pictureRectangleOutline(30, 20);
  EXPECT_EQ(outline.startX, 300);
  EXPECT_EQ(outline.startY, -200);
  EXPECT_EQ(outline.edges[0], OutlineEdge::line(-600, 0));
  EXPECT_EQ(travel(outline), std::make_pair(0, 0));
}

TEST(FigureGeometry, EllipseUsesTheFourDecimalConstants) {
  const Outline outline = ellipseOutline(100, 50);
  EXPECT_EQ(outline.startX, 700);  // trunc(-50 + 85.35) x 20
  EXPECT_EQ(outline.startY, 340);  // trunc(-25 + 42.675) x 20
  ASSERT_EQ(outline.edges.size(), 8u);
  EXPECT_EQ(outline.edges[0], OutlineEdge::curve(-293, 146, -414, 0));
  EXPECT_EQ(travel(outline), std::make_pair(0, 0));
}

TEST(FigureGeometry, RoundedRectangleCornersFollowTheCornerSize) {
  const Outline outline = roundedRectangleOutline(100, 40, 25);
  EXPECT_EQ(outline.startX, 1000);
  EXPECT_EQ(outline.startY, -200);
  EXPECT_EQ(outline.edges[0], OutlineEdge::line(0, 400));
  EXPECT_EQ(outline.edges[1], OutlineEdge::curve(0, 200, -500, 0));
  EXPECT_EQ(travel(outline), std::make_pair(0, 0));
}

TEST(FigureGeometry, PolygonsStartAtTheirAngleAndClose) {
  struct Case {
    int code;
    int vertices;
    double degrees;
  };
  // Each polygon code maps to a vertex count and a start angle in degrees; code 4 has no polygon.
  for (const Case c : {Case{13, 3, 30}, Case{7, 5, -18}, Case{2, 6, 0}, Case{5, 8, 22.5}}) {
    SCOPED_TRACE(c.code);
    const std::optional<PolygonShape> polygon = polygonForCode(c.code);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->vertices, c.vertices);
    for (const auto& [w, h] : {std::pair{100, 50}, std::pair{7, 13}, std::pair{101, 77}}) {
      const Outline outline = polygonOutline(w, h, *polygon);
      EXPECT_EQ(outline.edges.size(), static_cast<std::size_t>(c.vertices));
      const double start = c.degrees * 6.283185 / 360;
      // The size is halved in whole pixels before scaling, so the 7 x 13 case uses 3 and 6.
      EXPECT_EQ(outline.startX, static_cast<int>(std::cos(start) * (w / 2) * 20));
      EXPECT_EQ(outline.startY, static_cast<int>(std::sin(start) * (h / 2) * 20));
      EXPECT_EQ(travel(outline), std::make_pair(0, 0));
    }
  }
  EXPECT_FALSE(polygonForCode(4));
}

TEST(FillGeometry, GradientStopsAccumulateTheSteps) {
  GradientSlots slots{};
  // The slot fields run: on flag, step percent, red, green, blue, opacity percent.
  slots[0] = {true, 0, 255, 0, 0, 100};
  slots[2] = {true, 50, 0, 255, 0, 50};
  slots[5] = {true, 50, 0, 0, 255, 0};
  // Steps add up to 0, 50 and 100 percent, giving ratios 0, 127 and 255. Opacity 50 becomes alpha
  // 127, and slots that are off are left out.
  const std::vector<GradientStop> stops = gradientStops(slots);
  ASSERT_EQ(stops.size(), 3u);
  EXPECT_EQ(stops[0], (GradientStop{0, 255, 0, 0, 255}));
  EXPECT_EQ(stops[1], (GradientStop{127, 0, 255, 0, 127}));
  EXPECT_EQ(stops[2], (GradientStop{255, 0, 0, 255, 0}));
  EXPECT_TRUE(gradientStops(GradientSlots{}).empty());
}

TEST(FillGeometry, GradientMatrices) {
  const FillMatrix horizontal =
      linearGradientMatrix(GradientKind::HorizontalLinear, 100, 50, 50, 50, true);
  EXPECT_EQ(horizontal.scaleX, 4000);  // 2000 twips over the 32768-unit gradient square
  EXPECT_EQ(horizontal.scaleY, 2000);
  EXPECT_EQ(horizontal.rotate0, 0);
  EXPECT_EQ(horizontal.translateX, -125);
  EXPECT_EQ(horizontal.translateY, -62);
  const FillMatrix vertical =
      linearGradientMatrix(GradientKind::VerticalLinear, 100, 50, 50, 50, false);
  // The vertical gradient moves the scales into the rotate terms: 3999 and -1999 where the
  // horizontal one has 4000 and 2000.
  EXPECT_EQ(vertical.rotate0, 3999);
  EXPECT_EQ(vertical.rotate1, -1999);
  EXPECT_EQ(vertical.translateX, -250);
  const FillMatrix radial = radialGradientMatrix(100, 50, 25, 50);
  // A radial centre at 25% of the width lies 25 pixels left of the middle: (25 - 50)% x 100 x 20 =
  // -500 twips. The 50% height gives 0.
  EXPECT_EQ(radial, (FillMatrix{4000, 2000, 0, 0, -500, 0}));
}

TEST(FillGeometry, PictureMatrices) {
  // Tiled pictures keep their own size, so the scale is 20 x 65536. Scale 2.0 halves both the
  // scale and the offsets.
  EXPECT_EQ(tiledPictureMatrix(100, 50, 40, 80, 1.0, false),
            (FillMatrix{1310720, 1310720, 0, 0, -1000, -800}));
  EXPECT_EQ(tiledPictureMatrix(100, 50, 40, 80, 2.0, true),
            (FillMatrix{655360, 655360, 0, 0, -500, -400}));
  // Stretching divides in integers before the twip factor: 100 x 65535 / 50 x 20 = 2621400, and 50
  // x 65535 / 100 = 32767, times 20 = 655340. The offsets are half the figure size.
  EXPECT_EQ(stretchedPictureMatrix(100, 50, 50, 100),
            (FillMatrix{2621400, 655340, 0, 0, -1000, -500}));
}

}  // namespace
}  // namespace vimbel
