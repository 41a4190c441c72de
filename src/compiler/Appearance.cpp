#include "compiler/Appearance.h"

#include <cmath>

#include "compiler/Truncate.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {

namespace {

std::int32_t fixed16(float term) { return truncToInt(term * 65536.0f); }
std::int32_t twips(float pixels) { return truncToInt(pixels * 20.0f); }
std::uint16_t depthOf(int depth) { return static_cast<std::uint16_t>(depth); }

SwfMatrix matrixOf(const Appearance& look) {
  return SwfMatrix(true, fixed16(look.terms.scaleX), fixed16(look.terms.scaleY), true,
                   fixed16(look.terms.rotate0), fixed16(look.terms.rotate1), twips(look.x),
                   twips(look.y));
}

SwfColorTransform colourOf(const Appearance& look) {
  return SwfColorTransform(true, false, 0, 0, 0, 0, look.colour[0], look.colour[1],
                           look.colour[2], look.colour[3]);
}

}  // namespace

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

void placeCharacter(CompileContext& context, int depth, int characterId, const Appearance& look) {
  context.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(
      depthOf(depth), static_cast<std::uint16_t>(characterId), matrixOf(look), colourOf(look))));
}

void moveCharacter(CompileContext& context, int depth, const Appearance& look) {
  context.addTag(std::make_unique<SwfPlaceObject2>(
      SwfPlaceObject2::modify(depthOf(depth), matrixOf(look), colourOf(look))));
}

void removeDepth(CompileContext& context, int depth) {
  context.addTag(std::make_unique<SwfRemoveObject2>(depthOf(depth)));
}

}  // namespace vimbel
