/*
 * Exercises the record model: defaults of new records, creation, lookup by name, deletion with its
 * cascades, list rebuilding and clearing. Names match without ASCII case, and trailing blanks are
 * removed only on creation. The SceneCascade fixture builds a small set of records tied together
 * by name, plus one cached scene pointer. Each deletion test can then check what is taken along
 * with a record and what stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Model.h"

namespace vimbel {
namespace {

template <class T>
std::vector<std::string> namesOf(const RecordList<T>& list) {
  // Collects record names in list order, so comparisons also check the order.
  std::vector<std::string> names;
  for (const T& record : list) names.push_back(record.name);
  return names;
}

using Names = std::vector<std::string>;

TEST(Model, NewRecordsHaveTheirDefaults) {
  Model model;
  const MovieRecord& movie = *model.createMovie("M");
  EXPECT_EQ(movie.frameRate, 10);
  EXPECT_EQ(movie.width, 320);
  EXPECT_EQ(movie.movieSetting5, 480);
  EXPECT_EQ(movie.htmlBackgroundHex, "000000");
  EXPECT_EQ(movie.protect, 1);
  const ObjectRecord& object = *model.createObject("O");
  EXPECT_EQ(object.objectKind(), 1);
  EXPECT_EQ(object.alphaPercent(), 100);
  const EffectRecord& effect = *model.createEffect("E");
  EXPECT_EQ(effect.kindParams19, (std::array<int, 4>{0, 0, 0, 100}));
  EXPECT_EQ(effect.kindParams12, (std::array<int, 2>{2, 10}));
  EXPECT_EQ(effect.rotateAxis, 2);
  EXPECT_EQ(effect.startFrame, 1);
  const SceneRecord& scene = *model.createScene("S");
  EXPECT_EQ(scene.pieceCount(), 1);
  EXPECT_EQ(scene.pieceColumns(), 1);
  EXPECT_EQ(scene.transitionDirection, 2);
}

TEST(Model, CreateRemovesTrailingBlanksAndAppends) {
  Model model;
  // Trailing spaces and tabs are removed on creation, and each new record goes to the end of its
  // list.
  model.createScene("Scene 1  ");
  model.createScene("Scene 2\t");
  EXPECT_EQ(namesOf(model.scenes()), (Names{"Scene 1", "Scene 2"}));
  EXPECT_NE(model.findScene("scene 1"), nullptr);
  // The caller has to trim a looked-up name itself.
  EXPECT_EQ(model.findScene("Scene 1  "), nullptr);
}

TEST(Model, CreateMakesNothingUnlessAddIsOne) {
  Model model;
  // The second argument must be 1 to create a record; 0 and 2 both give nullptr and leave the
  // lists empty.
  EXPECT_EQ(model.createObject("O", 0), nullptr);
  EXPECT_EQ(model.createMovie("M", 2), nullptr);
  EXPECT_TRUE(model.objects().empty());
  EXPECT_TRUE(model.movies().empty());
}

TEST(Model, FindReturnsTheLastOfSeveralWithOneName) {
  Model model;
  EffectRecord* first = model.createEffect("Path");
  model.createEffect("Other");
  // Same name as the first apart from case; lookup returns this later record until it is deleted.
  EffectRecord* second = model.createEffect("PATH");
  EXPECT_EQ(model.findEffect("path"), second);
  model.deleteEffect(second);
  EXPECT_EQ(model.findEffect("Path"), first);
  EXPECT_EQ(model.findEffect("Missing"), nullptr);
}

TEST(Model, ASecondMovieReplacesTheFirst) {
  Model model;
  // Only one movie is kept, so creating another drops the old one instead of appending.
  model.createMovie("Old");
  MovieRecord* movie = model.createMovie("New");
  EXPECT_EQ(namesOf(model.movies()), (Names{"New"}));
  EXPECT_EQ(model.movie(), movie);
  EXPECT_EQ(model.findMovie("Old"), nullptr);
}

TEST(Model, DeletingTheHeadMakesTheSecondTheHead) {
  Model model;
  ActionRecord* head = model.createAction("A1");
  ActionRecord* second = model.createAction("A2");
  model.createAction("A3");
  model.deleteAction(head);
  EXPECT_EQ(model.actions().head(), second);
  EXPECT_EQ(namesOf(model.actions()), (Names{"A2", "A3"}));
  EXPECT_TRUE(model.movieModified);
}

TEST(Model, DeletingAnEventLowersTheEventCountOfItsEffects) {
  Model model;
  EffectRecord* effect = model.createEffect("Rotate");
  EffectRecord* other = model.createEffect("Scale");
  effect->eventCount = 2;
  other->eventCount = 1;
  EventRecord* event = model.createEvent("Rotate Event");
  // Upper case still names "Rotate", so only that effect's count drops, from 2 to 1, while "Scale"
  // keeps 1.
  event->effectName = "ROTATE";
  model.deleteEvent(event);
  EXPECT_EQ(effect->eventCount, 1);
  EXPECT_EQ(other->eventCount, 1);
  EXPECT_TRUE(model.events().empty());
}

// A scene with two objects, three effects with events, an action and an attached
// scene that has an object of its own; beside it a second scene that must stay.
class SceneCascade : public ::testing::Test {
 protected:
  void SetUp() override {
    movie = model.createMovie("Movie");
    scene = model.createScene("Scene 1");
    keptScene = model.createScene("Scene 2");
    attached = model.createScene("Attached");
    // Lower-case parent name, so the cascade has to match it without regard to case.
    attached->parentSceneName = "scene 1";
    attached->isAttached = 1;
    movie->overlayScene = scene;
    movie->overlaySceneName = "Scene 1";
    movie->hasOverlayScene = 1;
    addObject("Object", "Scene 1", {"Path", "Rotate"});
    addObject("Title", "Scene 1", {"Scale"});
    addObject("Kept Object", "Scene 2", {"Kept Path"});
    addObject("Attached Object", "Attached", {"Attached Path"});
    model.createAction("Link Action")->sceneName = "Scene 1";
    model.createAction("Kept Action")->sceneName = "Scene 2";
    keptEvent = model.findEvent("Kept Path Event");
    keptEvent->scene = scene;  // a stale cache the cascade does not reach by name
    model.movieModified = false;
  }

  void addObject(const std::string& name, const std::string& sceneName,
                 const std::vector<std::string>& effects) {
    ObjectRecord* object = model.createObject(name);
    object->sceneName = sceneName;
    for (const std::string& effectName : effects) {
      EffectRecord* effect = model.createEffect(effectName);
      effect->objectName = name;
      EventRecord* event = model.createEvent(effectName + " Event");
      event->effectName = effectName;
      event->sceneName = sceneName;
      // Keeps each effect's count equal to the events made for it, which deleteEvent lowers.
      ++effect->eventCount;
    }
  }

  Model model;
  MovieRecord* movie = nullptr;
  SceneRecord* scene = nullptr;
  SceneRecord* keptScene = nullptr;
  SceneRecord* attached = nullptr;
  EventRecord* keptEvent = nullptr;
};

TEST_F(SceneCascade, DeletingASceneTakesEverythingThatHangsOnIt) {
  // Takes the Attached scene along with Scene 1, plus the objects, effects, events and action of
  // both. It also clears the movie's overlay, which pointed at Scene 1.
  model.deleteScene(scene);
  EXPECT_EQ(namesOf(model.scenes()), (Names{"Scene 2"}));
  EXPECT_EQ(namesOf(model.objects()), (Names{"Kept Object"}));
  EXPECT_EQ(namesOf(model.effects()), (Names{"Kept Path"}));
  EXPECT_EQ(namesOf(model.events()), (Names{"Kept Path Event"}));
  EXPECT_EQ(namesOf(model.actions()), (Names{"Kept Action"}));
  EXPECT_EQ(movie->overlayScene, nullptr);
  EXPECT_EQ(movie->overlaySceneName, "");
  EXPECT_EQ(movie->hasOverlayScene, 0);
  // The kept event's stale scene pointer is cleared, although its names lead to Scene 2.
  EXPECT_EQ(keptEvent->scene, nullptr);
  EXPECT_TRUE(model.movieModified);
}

TEST_F(SceneCascade, DeletingAnObjectTakesItsEffectsAndTheirEvents) {
  // Only Object's own effects, Path and Rotate, and their events go; the other records and all
  // scenes stay, in their order.
  model.deleteObject(model.findObject("Object"));
  EXPECT_EQ(namesOf(model.effects()), (Names{"Scale", "Kept Path", "Attached Path"}));
  EXPECT_EQ(namesOf(model.events()),
            (Names{"Scale Event", "Kept Path Event", "Attached Path Event"}));
  EXPECT_EQ(namesOf(model.scenes()), (Names{"Scene 1", "Scene 2", "Attached"}));
}

TEST_F(SceneCascade, ScenesAttachedInACircleAreDeletedOnce) {
  // Scene 1 and Attached now name each other as parent, a cycle the cascade must end.
  scene->parentSceneName = "Attached";
  keptScene->parentSceneName = "Scene 2";  // attached to itself
  model.deleteScene(scene);
  // A scene attached to itself must also be deleted once; with it go Kept Object and the last
  // events.
  model.deleteScene(keptScene);
  EXPECT_TRUE(model.scenes().empty());
  EXPECT_TRUE(model.objects().empty());
  EXPECT_TRUE(model.events().empty());
}

TEST_F(SceneCascade, DeleteWhereDeletesWhileTheCascadesReachIntoTheList) {
  // Deleting "Scene 1" also deletes "Attached", the next match of the walk.
  model.deleteWhere<SceneRecord>([](const SceneRecord& s) { return s.name != "Scene 2"; });
  EXPECT_EQ(namesOf(model.scenes()), (Names{"Scene 2"}));
  EXPECT_EQ(namesOf(model.objects()), (Names{"Kept Object"}));
}

TEST_F(SceneCascade, DeletingARecordNoLongerInTheModelDoesNothing) {
  // A null pointer and a record never added are both ignored, and the movie is not marked
  // modified.
  model.deleteScene(nullptr);
  SceneRecord outside;
  model.deleteScene(&outside);
  EXPECT_EQ(model.scenes().size(), 3u);
  EXPECT_FALSE(model.movieModified);
}

TEST_F(SceneCascade, RebuildingAListKeepsTheGivenOrderAndDropsTheRest) {
  ObjectRecord* attachedObject = model.findObject("Attached Object");
  attachedObject->scene = attached;
  // Scene 2 is given twice and Attached not at all. The list keeps each given record once, at its
  // first place, and drops Attached, clearing the object's cached pointer to it.
  model.rebuildList(std::vector<SceneRecord*>{keptScene, scene, keptScene});
  EXPECT_EQ(namesOf(model.scenes()), (Names{"Scene 2", "Scene 1"}));
  EXPECT_EQ(attachedObject->scene, nullptr);
  // Only the two given objects remain, in the given order.
  model.rebuildList(std::vector<ObjectRecord*>{attachedObject, model.findObject("Object")});
  EXPECT_EQ(namesOf(model.objects()), (Names{"Attached Object", "Object"}));
}

TEST_F(SceneCascade, ClearEmptiesEveryList) {
  model.clear();
  EXPECT_TRUE(model.movies().empty());
  EXPECT_TRUE(model.scenes().empty());
  EXPECT_TRUE(model.objects().empty());
  EXPECT_TRUE(model.effects().empty());
  EXPECT_TRUE(model.events().empty());
  EXPECT_TRUE(model.actions().empty());
}

}  // namespace
}  // namespace vimbel
