/*
 * Derives the stage size in whole pixels from the twip rectangle, and looks up characters by id.
 */
#include "player/Movie.h"

namespace vimbel::player {
namespace {

int twipsToPixels(std::int64_t twips) {
  // Rounds up at 20 twips per pixel: 21 twips gives (21 + 19) / 20 = 2. An empty or inverted
  // extent gives 0.
  return twips <= 0 ? 0 : static_cast<int>((twips + 19) / 20);
}

}  // namespace

int Movie::stageWidthPixels() const {
  return twipsToPixels(static_cast<std::int64_t>(stage.xMax) - stage.xMin);
}

int Movie::stageHeightPixels() const {
  return twipsToPixels(static_cast<std::int64_t>(stage.yMax) - stage.yMin);
}

const Character* Movie::character(std::uint16_t id) const {
  const auto it = characters.find(id);
  return it == characters.end() ? nullptr : &it->second;
}

}  // namespace vimbel::player
