#include <gtest/gtest.h>

#include "editors/history/ModelSnapshot.h"
#include "model/Model.h"

namespace vimbel {
namespace {

// Two scenes of one name, each record linked to the first of them (not the
// one a lookup by name finds): the links must come back as they were.
TEST(ModelSnapshotTest, RestoresRecordsTheirOrderAndTheirSceneLinks) {
  Model model;
  SceneRecord* first = model.createScene("Scene");
  SceneRecord* second = model.createScene("Scene");
  second->parentScene = first;
  model.createMovie("Movie")->overlayScene = first;
  model.createObject("Object")->scene = first;
  model.createEffect("Effect")->scene = first;
  model.createEvent("Event")->scene = first;
  model.createAction("Action")->scene = first;
  model.createObject("Unlinked");
  model.currentMovieWidth = 728;
  const ModelSnapshot snapshot(model);

  model.deleteScene(first);
  model.createObject("Later");
  model.currentMovieWidth = 100;
  snapshot.restore(model);

  ASSERT_EQ(model.scenes().size(), 2u);
  const std::vector<SceneRecord*> scenes = model.scenes().snapshot();
  EXPECT_EQ(scenes[1]->parentScene, scenes[0]);
  EXPECT_EQ(model.movie()->overlayScene, scenes[0]);
  const std::vector<ObjectRecord*> objects = model.objects().snapshot();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->name, "Object");
  EXPECT_EQ(objects[0]->scene, scenes[0]);
  EXPECT_EQ(objects[1]->scene, nullptr);
  EXPECT_EQ(model.findEffect("Effect")->scene, scenes[0]);
  EXPECT_EQ(model.findEvent("Event")->scene, scenes[0]);
  EXPECT_EQ(model.findAction("Action")->scene, scenes[0]);
  EXPECT_EQ(model.currentMovieWidth, 728);

  // Deleting a restored scene clears the restored links, as for any record.
  model.deleteScene(scenes[0]);
  EXPECT_EQ(model.movie()->overlayScene, nullptr);
}

}  // namespace
}  // namespace vimbel
