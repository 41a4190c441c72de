/*
 * Applies a frame's display tags to the stage in the order the frame lists them. Place tags create
 * or update the object at a depth, remove tags drop it, and background tags set the stage colour.
 */
#include "player/DisplayList.h"

namespace vimbel::player {
namespace {

// A tag without move, or a move onto an empty depth that names a character, puts a fresh object
// there, so every field the tag leaves out starts at its default. A move onto an existing object
// keeps its fields and overwrites only those the tag carries.
void place(std::map<std::uint16_t, DisplayObject>& objects, const PlaceObject& tag) {
  auto it = objects.find(tag.depth);
  if (tag.move && it == objects.end() && !tag.characterId) return;  // nothing there to move
  if (!tag.move || it == objects.end()) {
    if (!tag.characterId) return;
    it = objects.insert_or_assign(tag.depth, DisplayObject{}).first;
  }
  DisplayObject& object = it->second;
  // A new character resets button tracking, so a button that replaces another starts Idle instead
  // of inheriting its hover or press state.
  if (tag.characterId && *tag.characterId != object.characterId) {
    object.characterId = *tag.characterId;
    object.tracking = ButtonTracking::Idle;
  }
  if (tag.matrix) object.matrix = *tag.matrix;
  if (tag.colourTransform) object.colourTransform = *tag.colourTransform;
  if (tag.ratio) object.ratio = *tag.ratio;
  if (tag.clipDepth) object.clipDepth = *tag.clipDepth;
}

}  // namespace

void DisplayList::apply(const DisplayTag& tag) {
  if (const auto* placeTag = std::get_if<PlaceObject>(&tag)) {
    place(objects, *placeTag);
  } else if (const auto* remove = std::get_if<RemoveObject>(&tag)) {
    objects.erase(remove->depth);
  } else if (const auto* colour = std::get_if<SetBackground>(&tag)) {
    background = colour->colour;
  }
}

void DisplayList::applyFrame(const Frame& frame) {
  for (const DisplayTag& tag : frame.displayTags) apply(tag);
}

}  // namespace vimbel::player
