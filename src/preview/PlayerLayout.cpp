#include "preview/PlayerLayout.h"

#include "model/FileValueBounds.h"

namespace vimbel {

PlayerLayout playerLayout(int movieWidth, int movieHeight) {
  movieWidth = boundedPixels(movieWidth);
  movieHeight = boundedPixels(movieHeight);
  // Narrow movies still leave the whole row of buttons visible.
  PlayerLayout layout;
  layout.windowWidth = movieWidth > 239 ? movieWidth + 25 : 265;
  layout.windowHeight = movieHeight + 75;
  layout.movieWidth = movieWidth;
  layout.movieHeight = movieHeight;
  return layout;
}

}  // namespace vimbel
