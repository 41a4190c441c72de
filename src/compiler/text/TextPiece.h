#pragma once
// One letter or line of a text object broken apart for an effect.

#include <string>

namespace vimbel {

struct TextPiece {
  std::string text;
  int characterId = 0;  // the piece's shape in the movie being compiled
  float offset = 0.0f;  // letter offset (aligned letters)
  float x = 0.0f;       // position within the object
  float y = 0.0f;
};

}  // namespace vimbel
