/*
 * Decides whether an object's new appearance differs enough from the one last placed to need a new
 * placement, and records what was placed so the next frame compares against it. rememberPlacement
 * should follow each placement that appearanceChanged approved.
 */
#include "compiler/Appearance.h"

#include <cmath>

namespace vimbel {

bool appearanceChanged(const Appearance& now, float lastX, float lastY,
                       const MatrixTerms& lastTerms, const std::array<int, 4>& lastColour) {
  // A move under a pixel in both x and y counts as still. For example, 0.6 pixels right is still,
  // but 1.0 is a change. Since the comparison is against the last placed spot, small moves add up
  // until one crosses a pixel.
  const bool still = std::fabs(now.x - lastX) < 1.0f && std::fabs(now.y - lastY) < 1.0f;
  return !still || !(now.terms == lastTerms) || now.colour != lastColour;
}

void rememberPlacement(ObjectRun& entry, const Appearance& look) {
  entry.lastX = look.x;
  entry.lastY = look.y;
  entry.lastScaleX = look.terms.scaleX;
  entry.lastScaleY = look.terms.scaleY;
  entry.lastRotate0 = look.terms.rotate0;
  entry.lastRotate1 = look.terms.rotate1;
  entry.lastRed = look.colour[0];
  entry.lastGreen = look.colour[1];
  entry.lastBlue = look.colour[2];
  entry.lastAlpha = look.colour[3];
  // Visibility is recorded alongside the look.
  entry.lastState = entry.visibility;
}

}  // namespace vimbel
