#include "player/Characters.h"

namespace vimbel::player {

bool Shape::containsFill(const QPointF& twips) const {
  for (const ShapeGroup& group : groups) {
    for (const ShapeFill& fill : group.fills) {
      if (fill.path.controlPointRect().contains(twips) && fill.path.contains(twips)) return true;
    }
  }
  return false;
}

}  // namespace vimbel::player
