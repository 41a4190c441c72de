#pragma once
// Small movies built in code for the compiler's tests, and ways to look at
// the tags a compile produced.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/MovieUnderTest.h"
#include "swf/SwfDisplayList.h"

namespace vimbel::test {

class CompileFixture : public ::testing::Test, protected MovieUnderTest {
 protected:
  CompileFixture();
  // Keeps the compiled movie for scripts/output-hashes.sh (see keepOutput).
  void TearDown() override;

  EffectRecord* addEffect(const std::string& name, ObjectRecord* object, int kind);
  EventRecord* addEvent(EffectRecord* effect, float startTime);
  // A stationary path at (x, y) started at the scene's first frame, so that
  // the object shows.
  EffectRecord* standAt(ObjectRecord* object, float x, float y);

  // Compiles "M" up to the frames, gives every object a shape (image
  // sequences three of two frames each, kind 17 none), then compiles the frames.
  CompileContext& compile(int editorKind = 1);
  // The two halves of compile().
  CompileContext& prepare(int editorKind = 1);
  void compileFrames();
  // Writes the compiled movie and checks it with swf-parse: well-formed, and
  // its header frame count is its number of ShowFrame tags.
  void expectParses(const std::string& fileName);

  // What the last compile worked out for a record of the model.
  ObjectEntry& compiled(const ObjectRecord* object) const;
  SceneEntry& compiled(const SceneRecord* scene) const;

  int showFrames() const;
  std::vector<const SwfPlaceObject2*> placementsAt(int depth) const;
  std::vector<const SwfPlaceObject2*> placements() const;
  std::vector<int> removedDepths() const;
};

}  // namespace vimbel::test
