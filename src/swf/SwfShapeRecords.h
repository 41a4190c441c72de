#pragma once
// The records of a shape's outline, as plain values. Coordinates are twips
// with y pointing down. Bit widths are derived when the shape is written.

#include <cstdint>
#include <variant>

namespace vimbel {

// Selects styles and/or moves the pen to an absolute position in the shape.
// Style indices are 1-based positions in the shape's style lists; 0 selects
// no fill or no line. New style lists within a shape are never written.
struct SwfStyleChange {
  bool hasLine = false;
  bool hasFill1 = false;
  bool hasFill0 = false;
  bool hasMove = false;
  std::int32_t moveX = 0;
  std::int32_t moveY = 0;
  int fill0Index = 0;
  int fill1Index = 0;
  int lineIndex = 0;
};

// Relative to the current point. Deltas beyond what one edge record holds
// (17-bit fields) are written as several edges.
struct SwfStraightEdge {
  std::int32_t deltaX = 0;
  std::int32_t deltaY = 0;
};

// Quadratic curve: the control point relative to the current point, the
// anchor relative to the control point.
struct SwfCurvedEdge {
  std::int32_t controlDeltaX = 0;
  std::int32_t controlDeltaY = 0;
  std::int32_t anchorDeltaX = 0;
  std::int32_t anchorDeltaY = 0;
};

struct SwfEndShape {};

using SwfShapeRecord = std::variant<SwfStyleChange, SwfStraightEdge, SwfCurvedEdge, SwfEndShape>;

}  // namespace vimbel
