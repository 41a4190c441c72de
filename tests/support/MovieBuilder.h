#pragma once
// Movies built in code for the image, scene and link tests, compiled through
// the real compile driver.

#include <filesystem>
#include <memory>
#include <string>

#include "support/MovieUnderTest.h"

namespace vimbel::test {

struct MovieBuilder : MovieUnderTest {
  MovieBuilder(int width, int height, int frameRate = 10);

  // An object of the kind, shown at (x, y) from the scene's first frame.
  ObjectRecord* addObject(const std::string& name, SceneRecord* scene, int kind, float x, float y);

  // Compiles the movie to `name` in the temporary folder (a publish).
  std::filesystem::path compile(const std::string& name = "movie");
  // What the last compile worked out for an object.
  const ObjectEntry& compiled(const ObjectRecord* object) const;
  // What the last compile worked out for a scene.
  const SceneEntry& compiled(const SceneRecord* scene) const;
};

}  // namespace vimbel::test
