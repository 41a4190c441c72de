/*
 * Replays a shape's records with a pen: a style change that moves sets the pen, one that selects
 * the fill records a figure start, and each edge moves the pen to its end and widens the bounds.
 */
#include "ShapeTrace.h"

#include <algorithm>
#include <climits>

namespace vimbel::test {

ShapeTrace traceShape(const SwfShape& shape) {
  ShapeTrace trace;
  trace.minX = trace.minY = INT_MAX;
  trace.maxX = trace.maxY = INT_MIN;
  TracePoint at;
  auto edgeTo = [&](int x, int y) {
    at = {x, y};
    trace.edgeEnds.push_back(at);
    trace.minX = std::min(trace.minX, x);
    trace.maxX = std::max(trace.maxX, x);
    trace.minY = std::min(trace.minY, y);
    trace.maxY = std::max(trace.maxY, y);
  };
  for (const SwfShapeRecord& record : shape.records()) {
    if (const auto* change = std::get_if<SwfStyleChange>(&record)) {
      if (change->hasMove) at = {change->moveX, change->moveY};
      if (change->hasFill1) trace.figureStarts.push_back(at);
    } else if (const auto* line = std::get_if<SwfStraightEdge>(&record)) {
      ++trace.lines;
      edgeTo(at.x + line->deltaX, at.y + line->deltaY);
    } else if (const auto* curve = std::get_if<SwfCurvedEdge>(&record)) {
      ++trace.curves;
      // A curve's anchor delta is measured from its control point, so the curve ends at the sum of
      // both deltas; control points never reach the bounds.
      edgeTo(at.x + curve->controlDeltaX + curve->anchorDeltaX, at.y + curve->controlDeltaY + curve->anchorDeltaY);
    }
  }
  return trace;
}

}  // namespace vimbel::test
