/*
 * Holds the compile's own rules on frame rate and keeps track of which depths are in use by
 * watching each placement and removal tag as it is appended.
 */
#include "compiler/CompileContext.h"

#include <algorithm>

#include "swf/SwfDisplayList.h"

namespace vimbel {

int CompileContext::frameRate() const {
  // With no movie the rate is 1, a rate of 0 becomes 1 and a rate of 300 becomes 255.
  return movie == nullptr ? 1 : std::clamp(movie->frameRate, 1, 255);
}

void CompileContext::addTag(std::unique_ptr<SwfTag> tag) {
  if (const auto* place = dynamic_cast<const SwfPlaceObject2*>(tag.get())) {
    // Only placements that place a character mark the depth as taken.
    if (place->placesCharacter()) takenDepths_[place->depth] = true;
  } else if (const auto* remove = dynamic_cast<const SwfRemoveObject2*>(tag.get())) {
    takenDepths_[remove->depth] = false;
  }
  swf.addTag(std::move(tag));
}

bool CompileContext::depthTaken(int depth) const {
  // Depths outside 0..65535 always count as free.
  return depth >= 0 && depth < static_cast<int>(takenDepths_.size()) && takenDepths_[depth];
}

}  // namespace vimbel
