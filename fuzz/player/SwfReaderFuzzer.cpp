// Feeds arbitrary bytes to the SWF reader and, when it accepts them, plays a
// few frames, moves the pointer over the stage and renders small pictures, so
// that shapes, pictures, buttons and actions from hostile files all get drawn.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "player/Player.h"
#include "player/SwfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vimbel::player::SwfReadResult result = vimbel::player::readSwf(std::span<const std::uint8_t>(data, size));
  if (!result.movie) return 0;
  vimbel::player::Player player;
  player.load(result.movie);
  // Small pictures whatever the stage size, so the fuzzer stays fast.
  const int side = std::max(result.movie->stageWidthPixels(), result.movie->stageHeightPixels());
  const double scale = side > 0 ? 32.0 / side : 1.0;
  for (int frame = 0; frame < 4; ++frame) {
    player.pointerMove(QPointF(frame * 10.0, frame * 5.0));
    if (frame == 1) player.pointerPress();
    if (frame == 2) player.pointerRelease();
    player.renderImage(scale);
    player.tick();
  }
  player.back();
  player.renderImage(scale);
  return 0;
}
