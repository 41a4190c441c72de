#include "compiler/Appearance.h"

#include <cmath>

namespace vimbel {

bool appearanceChanged(const Appearance& now, float lastX, float lastY,
                       const MatrixTerms& lastTerms, const std::array<int, 4>& lastColour) {
  const bool still = std::fabs(now.x - lastX) < 1.0f && std::fabs(now.y - lastY) < 1.0f;
  return !still || !(now.terms == lastTerms) || now.colour != lastColour;
}

void rememberPlacement(ObjectRecord& object, const Appearance& look) {
  object.lastX = look.x;
  object.lastY = look.y;
  object.lastScaleX = look.terms.scaleX;
  object.lastScaleY = look.terms.scaleY;
  object.lastRotate0 = look.terms.rotate0;
  object.lastRotate1 = look.terms.rotate1;
  object.lastRed = look.colour[0];
  object.lastGreen = look.colour[1];
  object.lastBlue = look.colour[2];
  object.lastAlpha = look.colour[3];
  object.lastState = object.visibility;
}

}  // namespace vimbel
