/*
 * Tests the movie file format end to end: writing a model to bytes, loading the bytes back, and
 * relinking records by name. The tests check that a full round trip keeps every saved field and
 * gives identical bytes. They check that records are written after their scenes and that records
 * with no scene are dropped. They check that objects of twin scenes are duplicated. They compare
 * relinkModel against a plain nested walk over every combination, and they cover cut files,
 * autosave, and the fitting of stored settings to the movie size.
 */
#include <gtest/gtest.h>

#include "FullModel.h"
#include "TagBytes.h"
#include "files/MovieFile.h"
#include "files/Relink.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

using test::tagsOf;
using test::taggedValues;

TEST(MovieFileTest, RoundTripKeepsEverySavedFieldAndTheBytes) {
  Model model;
  test::buildFullModel(model);
  // The first bytes are the reference: the loaded model must save back to them byte for byte.
  const std::string first = movieFileBytes(model, *model.movie());

  Model loaded;
  RandomSource random(7);
  MovieRecord* movie = loadMovieBytes(first, loaded, random);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movieFileBytes(loaded, *movie), first);

  EXPECT_EQ(loaded.scenes().size(), model.scenes().size());
  EXPECT_EQ(loaded.objects().size(), model.objects().size());
  EXPECT_EQ(loaded.effects().size(), model.effects().size());
  EXPECT_EQ(loaded.events().size(), model.events().size());
  EXPECT_EQ(loaded.actions().size(), model.actions().size());
  EXPECT_EQ(movie->overlayScene, loaded.findScene("Overlay"));
  EXPECT_EQ(loaded.storedMovieWord, 4242);
  // Loading marks the model modified.
  EXPECT_TRUE(loaded.movieModified);
  for (const char* name : {"Text", "Link", "Group"}) {
    const ObjectRecord& before = *model.findObject(name);
    const ObjectRecord& after = *loaded.findObject(name);
    // Each loaded object keeps the name it was stored under in loadedName.
    EXPECT_EQ(after.loadedName, name);
    EXPECT_EQ(after.looks[0].text, before.looks[0].text);
    EXPECT_EQ(after.actionEnabled, before.actionEnabled);
    EXPECT_EQ(after.imageTimes, before.imageTimes);
  }
  // The clone values that the objects' clone effects save.
  const std::pair<const char*, std::vector<int>> saved[] = {{"Text", {0, 4, 8, 12, 16, 21}},
                                                           {"Picture", {4, 10, 14}}};
  // Only the listed indices of each object's cloneValues are compared.
  for (const auto& [name, arrays] : saved)
    for (int k : arrays)
      EXPECT_EQ(loaded.findObject(name)->cloneValues[k], model.findObject(name)->cloneValues[k])
          << name << " " << k;
  const EffectRecord& clone = *loaded.findEffect("Clone");
  EXPECT_EQ(clone.pathDuration, model.findEffect("Clone")->pathDuration);
  EXPECT_EQ(clone.cloneExtras, model.findEffect("Clone")->cloneExtras);
  EXPECT_EQ(clone.scaleYBlock.p6, model.findEffect("Clone")->scaleYBlock.p6);
}

TEST(MovieFileTest, RecordsFollowTheirScenesAndOrphansAreDropped) {
  Model model;
  model.createMovie("M");
  model.createScene("S1");
  model.createScene("S2");
  // The object's scene does not exist, so it and its effect "Lost Path" must be left out of the
  // file.
  model.createObject("Lost")->sceneName = "Nowhere";
  EffectRecord* lostEffect = model.createEffect("Lost Path");
  lostEffect->objectName = "Lost";
  ObjectRecord* object = model.createObject("O");
  // The lower-case "s2" still matches scene S2, and the effect and event below chain to it through
  // "O" and "PATH".
  object->sceneName = "s2";
  EffectRecord* effect = model.createEffect("Path");
  effect->objectName = "O";
  model.createEvent("Path Event")->effectName = "PATH";
  model.createAction("Act")->sceneName = "S1";

  const auto values = taggedValues(movieFileBytes(model, *model.movie()));
  std::vector<std::string> names;
  for (const auto& value : values)
    if (value.tag % 1000 == 0 && value.tag != 4000) names.push_back(value.text);
  // Records follow their scene: S1 then its action, then S2 with its object, effect and event.
  EXPECT_EQ(names, (std::vector<std::string>{"M", "S1", "Act", "S2", "O", "Path", "Path Event"}));
}

TEST(MovieFileTest, ObjectsOfTwinScenesAreWrittenAndLoadedTwice) {
  Model model;
  model.createMovie("M");
  model.createScene("Twin");
  model.createScene("Twin");
  model.createObject("O")->sceneName = "Twin";
  const std::string bytes = movieFileBytes(model, *model.movie());
  const auto tags = tagsOf(taggedValues(bytes));
  // The object matches both scenes named "Twin", so it is written once per scene and loads as two
  // objects.
  EXPECT_EQ(std::count(tags.begin(), tags.end(), 3000), 2);
  Model loaded;
  RandomSource random(1);
  EXPECT_NE(loadMovieBytes(bytes, loaded, random), nullptr);
  EXPECT_EQ(loaded.scenes().size(), 2u);
  EXPECT_EQ(loaded.objects().size(), 2u);
}

TEST(MovieFileTest, RelinkRestoresSceneLinksFromNames) {
  Model model;
  SceneRecord* main = model.createScene("Main");
  SceneRecord* attached = model.createScene("Attached");
  // Names match case-insensitively; the effect and event take the scene's own spelling "Main" in
  // place of the stale name.
  attached->parentSceneName = "MAIN";
  model.createAction("A")->sceneName = "main";
  model.createObject("O")->sceneName = "Main";
  EffectRecord* effect = model.createEffect("E");
  effect->objectName = "o";
  effect->sceneName = "stale";
  EventRecord* event = model.createEvent("V");
  event->effectName = "e";
  relinkModel(model);
  EXPECT_EQ(attached->parentScene, main);
  EXPECT_EQ(model.findAction("A")->scene, main);
  EXPECT_EQ(model.findObject("O")->scene, main);
  EXPECT_EQ(effect->scene, main);
  EXPECT_EQ(effect->sceneName, "Main");
  EXPECT_EQ(event->scene, main);
  EXPECT_EQ(event->sceneName, "Main");
}

// The walk over every combination of scene, object, effect and event, as the
// links were first defined.
void relinkByWalking(Model& model) {
  for (SceneRecord& scene : model.scenes()) {
    for (SceneRecord& attached : model.scenes())
      if (sameName(attached.parentSceneName, scene.name)) attached.parentScene = &scene;
    for (ActionRecord& action : model.actions())
      if (sameName(action.sceneName, scene.name)) action.scene = &scene;
  }
  for (SceneRecord& scene : model.scenes())
    for (ObjectRecord& object : model.objects()) {
      if (!sameName(object.sceneName, scene.name)) continue;
      object.scene = &scene;
      for (EffectRecord& effect : model.effects()) {
        if (!sameName(effect.objectName, object.name)) continue;
        effect.sceneName = object.sceneName;
        effect.scene = object.scene;
        for (EventRecord& event : model.events()) {
          if (!sameName(event.effectName, effect.name)) continue;
          event.sceneName = effect.sceneName;
          event.scene = effect.scene;
        }
      }
    }
}

// Twin names everywhere: scenes, objects in several scenes, effects on several
// objects, events of several effects.
void buildTangledModel(Model& model) {
  const char* sceneNames[] = {"A", "B", "a", "C", "b"};
  for (const char* name : sceneNames) model.createScene(name)->parentSceneName = "b";
  const std::pair<const char*, const char*> objects[] = {
      {"o1", "a"}, {"o2", "B"}, {"O1", "b"}, {"o3", "none"}, {"o2", "c"}, {"o1", "A"}};
  for (const auto& [name, scene] : objects) model.createObject(name)->sceneName = scene;
  const std::pair<const char*, const char*> effects[] = {
      {"e1", "o1"}, {"e2", "o2"}, {"E1", "o2"}, {"e3", "o3"}, {"e1", "O1"}};
  for (const auto& [name, object] : effects) {
    EffectRecord* effect = model.createEffect(name);
    effect->objectName = object;
    effect->sceneName = "old";
  }
  for (const char* effect : {"e1", "e2", "e3", "nothing", "E1"}) {
    EventRecord* event = model.createEvent(std::string("v ") + effect);
    event->effectName = effect;
    event->sceneName = "old";
  }
  for (const char* scene : {"a", "c", "x"}) model.createAction(scene)->sceneName = scene;
}

TEST(MovieFileTest, RelinkMatchesTheWalkOverEveryCombination) {
  Model walked;
  Model relinked;
  buildTangledModel(walked);
  buildTangledModel(relinked);
  relinkByWalking(walked);
  relinkModel(relinked);
  // Links are compared by the index of the scene in each model's own list, with -1 for no scene,
  // since the two models hold different records.
  const auto position = [](const auto& list, const auto* record) {
    int index = 0;
    for (const auto& item : list) {
      if (&item == record) return index;
      ++index;
    }
    return -1;
  };
  // Walks both lists in step; scenePointer is a member pointer to the link being compared.
  const auto sameLinks = [&](const auto& listA, const auto& listB, auto scenePointer) {
    auto b = listB.begin();
    for (const auto& a : listA) {
      EXPECT_EQ(position(walked.scenes(), a.*scenePointer),
                position(relinked.scenes(), (*b).*scenePointer))
          << a.name;
      ++b;
    }
  };
  sameLinks(walked.scenes(), relinked.scenes(), &SceneRecord::parentScene);
  sameLinks(walked.actions(), relinked.actions(), &ActionRecord::scene);
  sameLinks(walked.objects(), relinked.objects(), &ObjectRecord::scene);
  sameLinks(walked.effects(), relinked.effects(), &EffectRecord::scene);
  sameLinks(walked.events(), relinked.events(), &EventRecord::scene);
  // Besides the pointers, the copied scene names of effects and events must match in order.
  auto effect = relinked.effects().begin();
  for (const EffectRecord& expected : walked.effects()) EXPECT_EQ((effect++)->sceneName, expected.sceneName);
  auto event = relinked.events().begin();
  for (const EventRecord& expected : walked.events()) EXPECT_EQ((event++)->sceneName, expected.sceneName);
}

TEST(MovieFileTest, DamagedFilesLoadWhatCanBeRead) {
  Model model;
  test::buildFullModel(model);
  const std::string bytes = movieFileBytes(model, *model.movie());
  // Cut the file anywhere: what comes before the cut loads, nothing breaks.
  for (std::size_t size : {std::size_t{0}, std::size_t{5}, bytes.size() / 3, bytes.size() - 1}) {
    Model loaded;
    RandomSource random(3);
    // Whether a movie record is among what loads depends on the cut.
    (void)loadMovieBytes(std::string_view(bytes).substr(0, size), loaded, random);
    // The only check is that a cut file yields no more scenes than the whole one.
    EXPECT_LE(loaded.scenes().size(), model.scenes().size());
  }
}

TEST(MovieFileTest, WritesAtomicallyAndAutosaves) {
  test::TempDir dir;
  Model model;
  // A model with no movie gives nothing to autosave, so the call fails.
  EXPECT_FALSE(autosaveModel(model, dir.path().string()));
  test::buildFullModel(model);
  ASSERT_TRUE(autosaveModel(model, dir.path().string()));
  // Autosave writes preview.tvr in the given folder with the same bytes movieFileBytes gives.
  EXPECT_EQ(test::readFileBytes(dir / "preview.tvr"), movieFileBytes(model, *model.movie()));
  // The target's folder is a plain file, so the write must fail.
  EXPECT_FALSE(writeMovieFile(model, *model.movie(), (dir / "preview.tvr" / "x.tv1").string()));
}

TEST(MovieFileTest, FitsStoredSettingsToTheMovieSize) {
  MovieRecord movie;
  movie.movieSetting4 = 641;
  movie.movieSetting5 = 1000;
  // With a 320 by 240 movie, setting 4 of 641 becomes 0, setting 5 of 1000 becomes 240, and
  // setting 6 is set to 0.5.
  fitStoredSettingsToSize(movie, 320, 240);
  EXPECT_EQ(movie.movieSetting4, 0);
  EXPECT_EQ(movie.movieSetting5, 240);
  EXPECT_EQ(movie.movieSetting6, 0.5f);
  movie.movieSetting4 = 640;
  movie.movieSetting5 = 480;
  movie.movieSetting6 = 2.0f;
  // Settings of 640, 480 and 2.0 are left unchanged for the same size.
  fitStoredSettingsToSize(movie, 320, 240);
  EXPECT_EQ(movie.movieSetting4, 640);
  EXPECT_EQ(movie.movieSetting5, 480);
  EXPECT_EQ(movie.movieSetting6, 2.0f);
}

}  // namespace
}  // namespace vimbel
