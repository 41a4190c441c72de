#include "preview/PlayerLayout.h"

namespace vimbel {

PlayerLayout playerLayout(int movieWidth, int movieHeight) {
  // Narrow movies still leave the whole row of buttons visible.
  PlayerLayout layout;
  layout.windowWidth = movieWidth > 239 ? movieWidth + 25 : 265;
  layout.windowHeight = movieHeight + 75;
  layout.movieWidth = movieWidth;
  layout.movieHeight = movieHeight;
  return layout;
}

}  // namespace vimbel
