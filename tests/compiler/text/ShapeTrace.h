#pragma once
// Replays a shape's records to see where its figures start and where the pen
// goes, in the shape's own coordinates (SWF: y down).

#include <vector>

#include "swf/SwfShape.h"

namespace vimbel::test {

struct TracePoint {
  int x = 0;
  int y = 0;
  bool operator==(const TracePoint&) const = default;
};

struct ShapeTrace {
  std::vector<TracePoint> figureStarts;  // style changes that select the fill
  std::vector<TracePoint> edgeEnds;      // end point of every edge
  int curves = 0;
  int lines = 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // over the edge ends
};

ShapeTrace traceShape(const SwfShape& shape);

}  // namespace vimbel::test
