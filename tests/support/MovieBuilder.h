#pragma once
// Movies built in code for the image, scene and link tests, compiled through
// the real compile driver.

#include <filesystem>
#include <memory>
#include <string>

#include "compiler/CompileContext.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::test {

struct MovieBuilder {
  MovieBuilder(int width, int height, int frameRate = 10);

  SceneRecord* addScene(const std::string& name, float duration, float transitionTime = 0.0f);
  // An object of the kind, shown at (x, y) from the scene's first frame.
  ObjectRecord* addObject(const std::string& name, SceneRecord* scene, int kind, float x, float y);

  // Compiles the movie to `name` in the temporary folder (a publish).
  std::filesystem::path compile(const std::string& name = "movie");
  // What the last compile worked out for an object.
  const ObjectEntry& compiled(const ObjectRecord* object) const;
  // What the last compile worked out for a scene.
  const SceneEntry& compiled(const SceneRecord* scene) const;

  Model model;
  RecordingUi ui;
  RandomSource random{1};
  TempDir dir;
  CompileSettings settings;
  MovieRecord* movie = nullptr;
  std::unique_ptr<CompileContext> context;
};

}  // namespace vimbel::test
