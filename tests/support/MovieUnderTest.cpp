/*
 * Creates movie "M" in its own model and adds scenes and objects that refer to it by the name "M"
 * and to their scene by its name, not by pointer.
 */
#include "support/MovieUnderTest.h"

namespace vimbel::test {

MovieUnderTest::MovieUnderTest() {
  movie = model.createMovie("M");
  movie->includeInactive = 0;
}

SceneRecord* MovieUnderTest::addScene(const std::string& name, float duration, float transitionTime) {
  SceneRecord* scene = model.createScene(name);
  scene->movieName = "M";
  scene->duration = duration;
  scene->transitionTime = transitionTime;
  return scene;
}

ObjectRecord* MovieUnderTest::addObject(const std::string& name, SceneRecord* scene, int kind) {
  ObjectRecord* object = model.createObject(name);
  object->movieName = "M";
  object->sceneName = scene->name;
  // objectKind() gives a reference, so the kind is set in place.
  object->objectKind() = kind;
  return object;
}

}  // namespace vimbel::test
