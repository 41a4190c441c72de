#pragma once
// Rescaling a movie's records when the user gives the movie a new size, so
// that positions keep their place in the window and text keeps its size
// relative to the height.

namespace vimbel {

class Model;

struct MovieSize {
  int width = 0;
  int height = 0;
  bool operator==(const MovieSize&) const = default;
};

// Rescales every scene, effect and object of the model from the old size to
// the new one and stores the two factors in the movie. An old width or
// height of 0 or less counts as 1.
void rescaleModel(Model& model, MovieSize oldSize, MovieSize newSize);

}  // namespace vimbel
