#pragma once
// Display-list changes: PlaceObject2 and RemoveObject2. Depths are chosen by
// the caller; the writer only encodes them.

#include <cstdint>
#include <optional>
#include <string>

#include "swf/SwfRecords.h"
#include "swf/SwfTag.h"

namespace vimbel {

// What a placement does at its depth: puts a character on the empty depth,
// changes the object already there, or puts another character in its place.
enum class SwfPlaceAction { Place, Modify, Replace };

class SwfPlaceObject2 : public SwfTag {
 public:
  // Mask depth that turns a placement into a mask over every depth above it.
  static constexpr std::uint16_t maskAllAbove = 65535;

  // The character id is written for Place and Replace; the optional fields
  // when present. Their flags in the file follow from that.
  SwfPlaceObject2(SwfPlaceAction action, std::uint16_t depth, std::uint16_t characterId,
                  std::optional<SwfMatrix> matrix, std::optional<SwfColourTransform> colourTransform,
                  std::optional<std::uint16_t> ratio = std::nullopt,
                  std::optional<std::string> name = std::nullopt,
                  std::optional<std::uint16_t> clipDepth = std::nullopt);

  // The three uses of the movie compiler: the first appearance of a character
  // at a depth, a new matrix or colour for the object at a depth, and turning
  // the object at a depth into a mask over everything above it.
  static SwfPlaceObject2 place(std::uint16_t depth, std::uint16_t characterId,
                               const SwfMatrix& matrix, const SwfColourTransform& colourTransform);
  static SwfPlaceObject2 modify(std::uint16_t depth, const SwfMatrix& matrix,
                                const SwfColourTransform& colourTransform);
  static SwfPlaceObject2 mask(std::uint16_t depth, const SwfMatrix& matrix,
                              const SwfColourTransform& colourTransform);

  void write(SwfStream& out) const override;

  // Whether a character is put at the depth (Place or Replace).
  bool placesCharacter() const { return action != SwfPlaceAction::Modify; }

  SwfPlaceAction action;
  std::uint16_t depth;
  std::uint16_t characterId;  // Place and Replace only
  std::optional<SwfMatrix> matrix;
  std::optional<SwfColourTransform> colourTransform;
  std::optional<std::uint16_t> ratio;
  std::optional<std::string> name;
  std::optional<std::uint16_t> clipDepth;
};

class SwfRemoveObject2 : public SwfTag {
 public:
  explicit SwfRemoveObject2(std::uint16_t depth) : depth(depth) {}
  void write(SwfStream& out) const override;

  std::uint16_t depth;
};

}  // namespace vimbel
