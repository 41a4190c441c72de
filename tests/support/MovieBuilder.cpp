/*
 * Builds on MovieUnderTest so that each added object also gets a stationary path effect at its
 * position and an event for that effect. compile then runs buildMovie and writeMovie into the
 * temporary folder. The context is kept, so compiled() can look up what that compile recorded for
 * a record.
 */
#include "support/MovieBuilder.h"

#include <gtest/gtest.h>

#include "compiler/CompileMovie.h"
#include "model/Kinds.h"

namespace vimbel::test {

MovieBuilder::MovieBuilder(int width, int height, int frameRate) {
  // The compiler reads its installed data from the source tree's data folder.
  settings.installDirectory = std::filesystem::path(VIMBEL_SOURCE_DIR) / "data";
  settings.publishFolder = dir.path();
  movie->width = width;
  movie->height = height;
  movie->frameRate = frameRate;
  movie->protect = 0;
}

ObjectRecord* MovieBuilder::addObject(const std::string& name, SceneRecord* scene, int kind,
                                      float x, float y) {
  ObjectRecord* object = MovieUnderTest::addObject(name, scene, kind);
  // The effect and event are tied to the object and scene by name, the same way the object is tied
  // to "M".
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
  context = std::make_unique<CompileContext>(model, settings, ui, random);
  context->mode = 1;
  context->editorKind = EditorKind::banner;
  // Because of &&, writeMovie runs only after a successful build. A failure of either fails the
  // test, but the path is still returned.
  EXPECT_TRUE(buildMovie(*context, "M") && writeMovie(*context));
  return dir / (name + ".swf");
}

const ObjectEntry& MovieBuilder::compiled(const ObjectRecord* object) const {
  // Looks the record up in the index of the most recent compile.
  const ObjectEntry* entry = context->index.object(object);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

const SceneEntry& MovieBuilder::compiled(const SceneRecord* scene) const {
  const SceneEntry* entry = context->index.scene(scene);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

}  // namespace vimbel::test
