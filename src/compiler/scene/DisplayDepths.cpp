/*
 * Rebuilds which depths are occupied by replaying the movie's place and remove tags in order, then
 * keeps that record current as remove adds removal tags.
 */
#include "compiler/scene/DisplayDepths.h"

#include "compiler/Appearance.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {

// 65536 entries cover every 16-bit depth.
DisplayDepths::DisplayDepths(const SwfMovie& swf) : occupied_(65536, false) {
  for (const std::unique_ptr<SwfTag>& tag : swf.tags()) {
    if (const auto* place = dynamic_cast<const SwfPlaceObject2*>(tag.get())) {
      // Only a placement that carries a character fills a depth; a move-only PlaceObject2 leaves
      // it as it was.
      if (place->hasCharacter) occupied_[place->depth] = true;
    } else if (const auto* removal = dynamic_cast<const SwfRemoveObject2*>(tag.get())) {
      occupied_[removal->depth] = false;
    }
  }
}

bool DisplayDepths::occupied(int depth) const {
  // Depths outside the range count as empty, so remove ignores them.
  return depth >= 0 && depth < static_cast<int>(occupied_.size()) &&
         occupied_[static_cast<std::size_t>(depth)];
}

void DisplayDepths::remove(CompileContext& context, int depth) {
  if (!occupied(depth)) return;
  removeDepth(context, depth);
  occupied_[static_cast<std::size_t>(depth)] = false;
}

}  // namespace vimbel
