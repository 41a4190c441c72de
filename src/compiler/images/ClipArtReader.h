#pragma once
// Reads a clip-art file into a shape: its drawing records go through a pen in
// y-up twips, its text, colour, size and style values into one look of the
// object.

#include <memory>
#include <string>

#include "swf/SwfCharacterIds.h"
#include "swf/SwfShape.h"

namespace vimbel {

class ObjectRecord;

// The fill and line style indices the drawing records use.
struct ClipArtStyleState {
  int fillIndex = 0;
  int lineIndex = 0;
};

// Slot 3 is the object's own look (look 0); slots 0, 1 and 2 the looks of the
// button states (looks 1, 2, 3), whose colours are their face colours.
inline constexpr int clipArtObjectSlot = 3;

// None when the file cannot be opened or is not clip art (no name record).
// The shape, with the next id of `ids`, is bounded by the movie frame (width x
// height pixels) around the origin.
std::unique_ptr<SwfShape> readClipArt(SwfCharacterIds& ids, ObjectRecord& object, const std::string& path,
                                      ClipArtStyleState& styles, int slot, int movieWidth,
                                      int movieHeight);

// The same over the bytes of a file.
std::unique_ptr<SwfShape> readClipArtBytes(SwfCharacterIds& ids, ObjectRecord& object, std::string_view bytes,
                                           ClipArtStyleState& styles, int slot, int movieWidth,
                                           int movieHeight);

}  // namespace vimbel
