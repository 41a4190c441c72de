#include "player/Characters.h"

namespace vimbel::player {
namespace {

// Path elements beyond which fills are put side by side rather than merged
// exactly (boolean path operations grow quickly with the element count); only
// hostile files get there.
constexpr int maxMergedElements = 4096;

}  // namespace

bool Shape::containsFill(const QPointF& twips) const {
  for (const ShapeGroup& group : groups) {
    for (const ShapeFill& fill : group.fills) {
      if (fill.path.controlPointRect().contains(twips) && fill.path.contains(twips)) return true;
    }
  }
  return false;
}

QPainterPath Shape::fillArea() const {
  QPainterPath area;
  area.setFillRule(Qt::OddEvenFill);
  bool first = true;
  for (const ShapeGroup& group : groups) {
    for (const ShapeFill& fill : group.fills) {
      if (first) {
        area = fill.path;
      } else if (area.elementCount() + fill.path.elementCount() <= maxMergedElements) {
        area = area.united(fill.path);
      } else {
        area.addPath(fill.path);
      }
      first = false;
    }
  }
  return area;
}

}  // namespace vimbel::player
