#pragma once
// A movie "M" in a model of its own, with what compiling it takes: a scripted
// Ui, a seeded random source, a temporary folder and the compile settings.
// The compiler's fixture and MovieBuilder build their movies on it.

#include <memory>
#include <string>

#include "compiler/CompileContext.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::test {

struct MovieUnderTest {
  MovieUnderTest();

  SceneRecord* addScene(const std::string& name, float duration, float transitionTime = 0.0f);
  // An object of the kind on the scene, with no effect yet.
  ObjectRecord* addObject(const std::string& name, SceneRecord* scene, int kind = ObjectKind::rectangle);

  Model model;
  RecordingUi ui;
  RandomSource random{1};
  TempDir dir;
  CompileSettings settings;
  MovieRecord* movie = nullptr;
  std::unique_ptr<CompileContext> context;
};

}  // namespace vimbel::test
