/*
 * Turns an Appearance into an SWF matrix and colour transform and emits PlaceObject2 or
 * RemoveObject2 tags through the context. Each call first asks context.depthTaken, so placing onto
 * a taken depth becomes a replace, and moving or removing an empty depth emits nothing.
 */
#include "compiler/DisplayList.h"

#include "compiler/Truncate.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {

namespace {

// 16.16 fixed point, truncated: a term of 1.5 gives 98304.
std::int32_t fixed16(float term) { return truncToInt(term * 65536.0f); }
// 20 twips per pixel, truncated: 12.3 pixels gives 246.
std::int32_t twips(float pixels) { return truncToInt(pixels * 20.0f); }
// Depths are narrowed to 16 bits, so values above 65535 wrap.
std::uint16_t depthOf(int depth) { return static_cast<std::uint16_t>(depth); }

SwfMatrix matrixOf(const Appearance& look) {
  // Both the scale and rotate parts are always written, even for an identity matrix.
  return SwfMatrix(true, fixed16(look.terms.scaleX), fixed16(look.terms.scaleY), true,
                   fixed16(look.terms.rotate0), fixed16(look.terms.rotate1), twips(look.x),
                   twips(look.y));
}

SwfColourTransform colourOf(const Appearance& look) {
  // Only the multiply terms are written. The add terms are flagged absent and passed as zeros.
  return SwfColourTransform(true, false, 0, 0, 0, 0, look.colour[0], look.colour[1],
                           look.colour[2], look.colour[3]);
}

}  // namespace

void placeCharacter(CompileContext& context, int depth, int characterId, const Appearance& look) {
  // A taken depth gets Replace rather than Place.
  const SwfPlaceAction action = context.depthTaken(depth) ? SwfPlaceAction::Replace : SwfPlaceAction::Place;
  context.addTag(std::make_unique<SwfPlaceObject2>(action, depthOf(depth),
                                                   static_cast<std::uint16_t>(characterId),
                                                   matrixOf(look), colourOf(look)));
}

void moveCharacter(CompileContext& context, int depth, const Appearance& look) {
  if (!context.depthTaken(depth)) return;
  context.addTag(std::make_unique<SwfPlaceObject2>(
      SwfPlaceObject2::modify(depthOf(depth), matrixOf(look), colourOf(look))));
}

void removeDepth(CompileContext& context, int depth) {
  if (!context.depthTaken(depth)) return;
  context.addTag(std::make_unique<SwfRemoveObject2>(depthOf(depth)));
}

}  // namespace vimbel
