#include "swf/SwfDisplayList.h"

#include <utility>

#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {
constexpr int kPlaceObject2 = 26;
constexpr int kRemoveObject2 = 28;

std::uint32_t bit(bool flag, int position) { return flag ? 1u << position : 0u; }
}  // namespace

SwfPlaceObject2::SwfPlaceObject2(bool hasClipDepth, bool hasRatio, bool hasCharacter, bool move,
                                 std::uint16_t depth, std::uint16_t characterId,
                                 std::optional<SwfMatrix> matrix,
                                 std::optional<SwfColorTransform> colorTransform,
                                 std::uint16_t ratio, std::optional<std::string> name,
                                 std::uint16_t clipDepth)
    : hasClipDepth(hasClipDepth), hasRatio(hasRatio), hasCharacter(hasCharacter), move(move),
      depth(depth), characterId(characterId), matrix(std::move(matrix)),
      colorTransform(std::move(colorTransform)), ratio(ratio), name(std::move(name)),
      clipDepth(clipDepth) {}

SwfPlaceObject2 SwfPlaceObject2::place(std::uint16_t depth, std::uint16_t characterId,
                                       const SwfMatrix& matrix,
                                       const SwfColorTransform& colorTransform) {
  return {false, false, true, false, depth, characterId, matrix, colorTransform, 0, {}, 0};
}

SwfPlaceObject2 SwfPlaceObject2::modify(std::uint16_t depth, const SwfMatrix& matrix,
                                        const SwfColorTransform& colorTransform) {
  return {false, false, false, true, depth, 0, matrix, colorTransform, 0, {}, 0};
}

SwfPlaceObject2 SwfPlaceObject2::mask(std::uint16_t depth, const SwfMatrix& matrix,
                                      const SwfColorTransform& colorTransform) {
  return {true, false, false, true, depth, 0, matrix, colorTransform, 0, {}, kMaskAllAbove};
}

void SwfPlaceObject2::write(SwfStream& out) const {
  writeRecord(out, kPlaceObject2, [this](SwfStream& body) {
    body.writeU8(bit(hasClipDepth, 6) | bit(name.has_value(), 5) | bit(hasRatio, 4) |
                 bit(colorTransform.has_value(), 3) | bit(matrix.has_value(), 2) |
                 bit(hasCharacter, 1) | bit(move, 0));
    body.writeU16(depth);
    if (hasCharacter) body.writeU16(characterId);
    if (matrix) writeMatrix(body, *matrix);
    if (colorTransform) writeColorTransform(body, *colorTransform);
    if (hasRatio) body.writeU16(ratio);
    if (name) body.writeString(*name);
    if (hasClipDepth) body.writeU16(clipDepth);
  });
}

void SwfRemoveObject2::write(SwfStream& out) const {
  writeRecord(out, kRemoveObject2, [this](SwfStream& body) { body.writeU16(depth); });
}

}  // namespace vimbel
