#include "files/Relink.h"

#include <tuple>
#include <unordered_map>
#include <vector>

#include "model/Names.h"

namespace vimbel {

namespace {

// Where an effect's links come from: its object and that object's scene, as
// positions in their lists so that "met last" can be compared.
struct EffectSource {
  const ObjectRecord* object = nullptr;
  SceneRecord* scene = nullptr;
  int scenePosition = -1;
  int objectPosition = -1;
};

}  // namespace

// Many records may share a name, so this finds for each record the owner that
// the walk over scenes, objects and effects would meet last, instead of
// walking every combination.
void relinkModel(Model& model) {
  std::unordered_map<const SceneRecord*, int> scenePosition;
  for (SceneRecord& scene : model.scenes()) {
    scenePosition.emplace(&scene, static_cast<int>(scenePosition.size()));
    if (SceneRecord* parent = model.findScene(scene.parentSceneName)) scene.parentScene = parent;
  }
  for (ActionRecord& action : model.actions())
    if (SceneRecord* scene = model.findScene(action.sceneName)) action.scene = scene;
  const auto objects = model.objects().snapshot();
  std::vector<SceneRecord*> sceneOfObject;
  for (ObjectRecord* object : objects) {
    sceneOfObject.push_back(model.findScene(object->sceneName));
    if (sceneOfObject.back() != nullptr) object->scene = sceneOfObject.back();
  }

  const auto effects = model.effects().snapshot();
  std::vector<EffectSource> sources(effects.size());
  for (std::size_t e = 0; e < effects.size(); ++e) {
    EffectSource& best = sources[e];
    for (std::size_t o = 0; o < objects.size(); ++o) {
      SceneRecord* scene = sceneOfObject[o];
      if (scene == nullptr || !sameName(effects[e]->objectName, objects[o]->name)) continue;
      const EffectSource candidate{objects[o], scene, scenePosition.at(scene), static_cast<int>(o)};
      if (std::tie(candidate.scenePosition, candidate.objectPosition) >
          std::tie(best.scenePosition, best.objectPosition))
        best = candidate;
    }
    if (best.object == nullptr) continue;
    effects[e]->sceneName = best.object->sceneName;
    effects[e]->scene = best.scene;
  }

  for (EventRecord& event : model.events()) {
    std::tuple<int, int, int> bestKey{-1, -1, -1};
    const EffectSource* best = nullptr;
    for (std::size_t e = 0; e < effects.size(); ++e) {
      const EffectSource& source = sources[e];
      if (source.object == nullptr || !sameName(event.effectName, effects[e]->name)) continue;
      const std::tuple<int, int, int> key{source.scenePosition, source.objectPosition,
                                          static_cast<int>(e)};
      if (key > bestKey) {
        bestKey = key;
        best = &source;
      }
    }
    if (best == nullptr) continue;
    event.sceneName = best->object->sceneName;
    event.scene = best->scene;
  }
}

}  // namespace vimbel
