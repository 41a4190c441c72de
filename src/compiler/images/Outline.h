#pragma once
// Figure geometry as plain numbers: a start point and the edges that follow it,
// in twips with y pointing down, relative to the shape's origin. The builders
// make outlines; only the shape writer turns them into shape records.

#include <vector>

namespace vimbel {

struct OutlineEdge {
  bool curved = false;
  int dx = 0;  // straight: the delta; curved: the control delta
  int dy = 0;
  int anchorDx = 0;  // curved only: the anchor delta from the control point
  int anchorDy = 0;

  static OutlineEdge line(int dx, int dy) { return {false, dx, dy, 0, 0}; }
  static OutlineEdge curve(int cx, int cy, int ax, int ay) { return {true, cx, cy, ax, ay}; }
  bool operator==(const OutlineEdge&) const = default;
};

struct Outline {
  int startX = 0;
  int startY = 0;
  std::vector<OutlineEdge> edges;
};

}  // namespace vimbel
