#include <gtest/gtest.h>

#include "compiler/text/GlyphDrawing.h"

namespace vimbel {
namespace {

OutlinePoint at(double x, double y) { return {Fixed16::fromDouble(x), Fixed16::fromDouble(y)}; }

SwfShape styledShape() {
  SwfShape shape(1, SwfRect(-100, -100, 100, 100));
  shape.addSolidFill(SwfColour(255, 255, 255, 255));
  shape.closeStyles();
  return shape;
}

TEST(GlyphDrawing, AThreePointSplineGivesTwoCurves) {
  // Start (0, 0); spline P0 (0, 10), P1 (10.5, 10), P2 (10, 0); then a line home.
  const GlyphOutline glyph = {{at(0, 0), {{OutlinePrimitive::QuadraticSpline, {at(0, 10), at(10.5, 10), at(10, 0)}}}}};
  SwfShape shape = styledShape();
  ShapePen pen;
  InkBounds ink;
  drawGlyphOutline(glyph, 0, shape, pen, ink);
  const auto& records = shape.records();
  ASSERT_EQ(records.size(), 4u);
  // The first curve ends midway between P0 and P1 (x = 5.25, truncated), the second on P2.
  const auto& first = std::get<SwfCurvedEdge>(records[1]);
  EXPECT_EQ(first.controlDeltaX, 0);
  EXPECT_EQ(first.controlDeltaY, -10);
  EXPECT_EQ(first.anchorDeltaX, 5);
  EXPECT_EQ(first.anchorDeltaY, 0);
  const auto& second = std::get<SwfCurvedEdge>(records[2]);
  EXPECT_EQ(second.controlDeltaX, 10 - 5);
  EXPECT_EQ(second.anchorDeltaX, 0);
  EXPECT_EQ(second.anchorDeltaY, 10);
  const auto& home = std::get<SwfStraightEdge>(records[3]);
  EXPECT_EQ(home.deltaX, -10);
  EXPECT_EQ(home.deltaY, 0);
  EXPECT_EQ(ink.maxX, 10);
  EXPECT_EQ(ink.maxY, 10);
}

TEST(GlyphDrawing, ClosedContoursGetNoClosingLineAndLaterContoursOnlyMove) {
  const GlyphOutline glyph = {
      {at(0, 0), {{OutlinePrimitive::Line, {at(0, 5), at(5, 5), at(0, 0)}}}},
      {at(-0.5, 1), {{OutlinePrimitive::Line, {at(2, 2)}}}},
  };
  SwfShape shape = styledShape();
  ShapePen pen;
  InkBounds ink;
  drawGlyphOutline(glyph, 1, shape, pen, ink);
  const auto& records = shape.records();
  ASSERT_EQ(records.size(), 7u);  // start, 3 lines, move, line, closing line
  const auto& start = std::get<SwfStyleChange>(records[0]);
  EXPECT_TRUE(start.hasFill1 && start.hasLine && start.hasMove);
  EXPECT_EQ(start.lineIndex, 1);
  const auto& move = std::get<SwfStyleChange>(records[4]);
  EXPECT_FALSE(move.hasFill1 || move.hasLine);
  EXPECT_EQ(move.moveX, -1);  // the whole part of -0.5
  EXPECT_EQ(move.moveY, -1);  // y up becomes y down
}

}  // namespace
}  // namespace vimbel
