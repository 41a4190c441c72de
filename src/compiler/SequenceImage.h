#pragma once
// One image of an image-sequence object in the movie being compiled.

namespace vimbel {

struct SequenceImage {
  int frames = 0;       // how long the image shows
  int characterId = 0;  // its shape
  int depth = 0;
};

}  // namespace vimbel
