/*
 * Builds a one-movie model in code for the compiler tests, compiles it through the real build and
 * write steps, and reads rendered frames back as RGB pixels. The constructor fixes the movie name
 * "M", which every scene, object, path effect and event made here refers to. addScene and
 * addObject fill the model. compile must run before compiled(), because the index that compiled()
 * reads lives in the context compile creates. RenderedFrame turns a PNG into raw 8-bit RGB bytes
 * through the convert tool, and renderFrames drives the SWF renderer over a list of frames.
 */
#include "compiler/images/MovieBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "compiler/CompileMovie.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"

namespace vimbel::test {

MovieBuilder::MovieBuilder(int width, int height, int frameRate) {
  settings.installDirectory = std::filesystem::path(VIMBEL_SOURCE_DIR) / "data";
  // Published files land in the temporary folder, which is why compile() can return dir /
  // name.swf.
  settings.publishFolder = dir.path();
  movie = model.createMovie("M");
  movie->width = width;
  movie->height = height;
  movie->frameRate = frameRate;
  movie->includeInactive = 0;
  movie->protect = 0;
}

SceneRecord* MovieBuilder::addScene(const std::string& name, float duration, float transitionTime) {
  SceneRecord* scene = model.createScene(name);
  scene->movieName = "M";
  scene->duration = duration;
  scene->transitionTime = transitionTime;
  return scene;
}

ObjectRecord* MovieBuilder::addObject(const std::string& name, SceneRecord* scene, int kind,
                                      float x, float y) {
  ObjectRecord* object = model.createObject(name);
  object->movieName = "M";
  object->sceneName = scene->name;
  // The object's position is held only in point 0 of a stationary path effect, and an event ties
  // that effect to the scene.
  object->objectKind() = kind;
  EffectRecord* path = model.createEffect(name + " Path");
  path->movieName = "M";
  path->objectName = name;
  path->sceneName = scene->name;
  path->effectKind = EffectKind::stationaryPath;
  path->points[0].x = x;
  path->points[0].y = y;
  EventRecord* event = model.createEvent(name + " Path Event");
  event->movieName = "M";
  event->effectName = path->name;
  event->sceneName = scene->name;
  return object;
}

std::filesystem::path MovieBuilder::compile(const std::string& name) {
  settings.publishName = name;
  // Each compile makes a fresh context, so compiled() only ever answers for the last compile. The
  // previous context and its index are released here.
  context = std::make_unique<CompileContext>(model, settings, ui, random);
  context->mode = 1;
  context->editorKind = EditorKind::banner;
  // This uses EXPECT, not ASSERT, so the path is still returned after a failure. The && skips
  // writeMovie when buildMovie fails.
  EXPECT_TRUE(buildMovie(*context, "M") && writeMovie(*context));
  return dir / (name + ".swf");
}

const ObjectEntry& MovieBuilder::compiled(const ObjectRecord* object) const {
  // Precondition: compile() has run, so context is set.
  const ObjectEntry* entry = context->index.object(object);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

const SceneEntry& MovieBuilder::compiled(const SceneRecord* scene) const {
  const SceneEntry* entry = context->index.scene(scene);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

RenderedFrame::RenderedFrame(const std::filesystem::path& png, int width, int height)
    : width_(width), height_(height) {
  // convert writes the image to stdout as raw 8-bit RGB, three bytes per pixel, in row order.
  const ToolResult result = runTool({"convert", png.string(), "-depth", "8", "rgb:-"});
  // Bytes are kept only when their count is exactly width × height × 3, e.g. 60000 for 200 × 100.
  // Any other count leaves pixels_ empty, so loaded() is false.
  if (result.exitCode == 0 && result.out.size() == static_cast<std::size_t>(width) * height * 3) {
    pixels_ = result.out;
  }
}

Rgb RenderedFrame::at(int x, int y) const {
  // Unloaded or out-of-range reads give {-1, -1, -1}, a colour no real pixel has.
  if (!loaded() || x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  // For example, (3, 2) in a 200-wide frame starts at byte (2 × 200 + 3) × 3 = 1209.
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  // Going through unsigned char makes bytes above 127 read as 128 to 255 rather than as negatives.
  return {static_cast<unsigned char>(pixels_[i]), static_cast<unsigned char>(pixels_[i + 1]),
          static_cast<unsigned char>(pixels_[i + 2])};
}

bool near(const Rgb& actual, const Rgb& expected, int tolerance) {
  for (std::size_t c = 0; c < 3; ++c) {
    // Each channel is checked on its own: {194, 4, 0} is near {200, 0, 0} with tolerance 6, but a
    // red of 193 fails.
    if (std::abs(actual[c] - expected[c]) > tolerance) return false;
  }
  return true;
}

bool renderFrames(const std::filesystem::path& swf, const std::filesystem::path& prefix,
                  const std::vector<int>& frames, std::string& error) {
  const ToolResult result = swfRender(swf, prefix, frames);
  // The tool's messages are passed on even when it succeeds.
  error = result.err;
  // For a person to look at the frames: VIMBEL_KEEP_RENDERS names a folder to copy them to.
  if (const char* keep = std::getenv("VIMBEL_KEEP_RENDERS")) {
    // Copy errors are swallowed, so a missing PNG never turns the result false.
    std::error_code ignored;
    for (int frame : frames) {
      // The PNG sits beside the prefix as <prefix name>-<frame>.png.
      const std::string png = prefix.filename().string() + "-" + std::to_string(frame) + ".png";
      std::filesystem::copy_file(prefix.parent_path() / png, std::filesystem::path(keep) / png,
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
  // Only the render tool's exit code decides the result; the copies play no part.
  return result.exitCode == 0;
}

}  // namespace vimbel::test
