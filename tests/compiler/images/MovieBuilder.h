#pragma once
// Movies built in code for the image, scene and link tests, compiled through
// the real compile driver, and the pixels of their rendered frames.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

using Rgb = std::array<int, 3>;

// A rendered frame, read back through ImageMagick.
class RenderedFrame {
 public:
  RenderedFrame(const std::filesystem::path& png, int width, int height);
  bool loaded() const { return !pixels_.empty(); }
  Rgb at(int x, int y) const;

 private:
  int width_;
  int height_;
  std::string pixels_;
};

// Whether two colours differ by at most `tolerance` in every channel.
bool near(const Rgb& actual, const Rgb& expected, int tolerance = 6);

// Renders the frames of a movie in one run; the PNG of frame n is
// prefix-n.png; when VIMBEL_KEEP_RENDERS names a folder, they are copied
// there as well. False (with the tool's messages in `error`) when it fails.
bool renderFrames(const std::filesystem::path& swf, const std::filesystem::path& prefix,
                  const std::vector<int>& frames, std::string& error);

}  // namespace vimbel::test
