#pragma once
// Where the player window puts a previewed movie: the window keeps its left
// and top and is sized to the movie, with room for the buttons above it.

namespace vimbel {

struct PlayerLayout {
  int windowWidth = 0;
  int windowHeight = 0;
  int movieX = 10;  // the movie's place inside the window
  int movieY = 40;
  int movieWidth = 0;
  int movieHeight = 0;
};

PlayerLayout playerLayout(int movieWidth, int movieHeight);

}  // namespace vimbel
