/*
 * Builds and encodes PlaceObject2 and RemoveObject2. The factories fill the constructor for three
 * uses. write derives the flag byte from which optional fields are set, then writes those fields
 * in the order the flags name, so presence flags and written fields agree.
 */
#include "swf/SwfDisplayList.h"

#include <utility>

#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {
constexpr int placeObject2 = 26;
constexpr int removeObject2 = 28;

// Sets bit `position` when flag is true; bit(true, 6) is 0x40.
std::uint32_t bit(bool flag, int position) { return flag ? 1u << position : 0u; }
}  // namespace

SwfPlaceObject2::SwfPlaceObject2(SwfPlaceAction action, std::uint16_t depth,
                                 std::uint16_t characterId, std::optional<SwfMatrix> matrix,
                                 std::optional<SwfColourTransform> colourTransform,
                                 std::optional<std::uint16_t> ratio, std::optional<std::string> name,
                                 std::optional<std::uint16_t> clipDepth)
    : action(action), depth(depth), characterId(characterId), matrix(std::move(matrix)),
      colourTransform(std::move(colourTransform)), ratio(ratio), name(std::move(name)),
      clipDepth(clipDepth) {}

SwfPlaceObject2 SwfPlaceObject2::place(std::uint16_t depth, std::uint16_t characterId,
                                       const SwfMatrix& matrix,
                                       const SwfColourTransform& colourTransform) {
  return {SwfPlaceAction::Place, depth, characterId, matrix, colourTransform};
}

SwfPlaceObject2 SwfPlaceObject2::modify(std::uint16_t depth, const SwfMatrix& matrix,
                                        const SwfColourTransform& colourTransform) {
  // Modify writes no character id, so the 0 here never reaches the file.
  return {SwfPlaceAction::Modify, depth, 0, matrix, colourTransform};
}

SwfPlaceObject2 SwfPlaceObject2::mask(std::uint16_t depth, const SwfMatrix& matrix,
                                      const SwfColourTransform& colourTransform) {
  // A Modify with clip depth 65535 makes the object at this depth clip every depth above it; ratio
  // and name stay absent.
  return {SwfPlaceAction::Modify, depth, 0, matrix, colourTransform, std::nullopt, std::nullopt,
          maskAllAbove};
}

void SwfPlaceObject2::write(SwfStream& out) const {
  writeRecord(out, placeObject2, [this](SwfStream& body) {
    // Bits from 6 down: clip depth, name, ratio, colour transform, matrix and character, with bit
    // 0 set for any action but Place; bit 7 stays 0. Example: place gives 0x0E, modify 0x0D and
    // mask 0x4D.
    body.writeU8(bit(clipDepth.has_value(), 6) | bit(name.has_value(), 5) |
                 bit(ratio.has_value(), 4) | bit(colourTransform.has_value(), 3) |
                 bit(matrix.has_value(), 2) | bit(placesCharacter(), 1) |
                 bit(action != SwfPlaceAction::Place, 0));
    body.writeU16(depth);
    // The id is written only for Place and Replace, matching bit 1.
    if (placesCharacter()) body.writeU16(characterId);
    if (matrix) writeMatrix(body, *matrix);
    if (colourTransform) writeColourTransform(body, *colourTransform);
    if (ratio) body.writeU16(*ratio);
    if (name) body.writeString(*name);
    if (clipDepth) body.writeU16(*clipDepth);
  });
}

void SwfRemoveObject2::write(SwfStream& out) const {
  // The body is just the UI16 depth.
  writeRecord(out, removeObject2, [this](SwfStream& body) { body.writeU16(depth); });
}

}  // namespace vimbel
