#include "files/Relink.h"

#include <string>
#include <tuple>
#include <unordered_map>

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

  auto order() const { return std::tie(scenePosition, objectPosition); }
};

// Keeps, per name key, the candidate that comes last in the given order.
template <class Candidate, class Order>
void keepLast(std::unordered_map<std::string, Candidate>& best, const std::string& name,
              const Candidate& candidate, Order order) {
  const auto [it, added] = best.try_emplace(nameKey(name), candidate);
  if (!added && order(it->second) < order(candidate)) it->second = candidate;
}

}  // namespace

// Many records may share a name, so this finds for each record the owner that
// the walk over scenes, objects and effects would meet last, through indexes
// of the names instead of walking every combination.
void relinkModel(Model& model) {
  std::unordered_map<std::string, SceneRecord*> sceneNamed;  // the last match wins
  std::unordered_map<const SceneRecord*, int> scenePosition;
  for (SceneRecord& scene : model.scenes()) {
    scenePosition.emplace(&scene, static_cast<int>(scenePosition.size()));
    sceneNamed[nameKey(scene.name)] = &scene;
  }
  const auto findScene = [&sceneNamed](const std::string& name) -> SceneRecord* {
    const auto it = sceneNamed.find(nameKey(name));
    return it == sceneNamed.end() ? nullptr : it->second;
  };
  for (SceneRecord& scene : model.scenes())
    if (SceneRecord* parent = findScene(scene.parentSceneName)) scene.parentScene = parent;
  for (ActionRecord& action : model.actions())
    if (SceneRecord* scene = findScene(action.sceneName)) action.scene = scene;

  // Per object name, the object met last that has a scene.
  std::unordered_map<std::string, EffectSource> objectNamed;
  int objectPosition = 0;
  for (ObjectRecord& object : model.objects()) {
    SceneRecord* scene = findScene(object.sceneName);
    if (scene != nullptr) {
      object.scene = scene;
      keepLast(objectNamed, object.name,
               EffectSource{&object, scene, scenePosition.at(scene), objectPosition},
               [](const EffectSource& source) { return source.order(); });
    }
    ++objectPosition;
  }

  // Per effect name, the effect whose source is met last.
  struct EffectMatch {
    EffectSource source;
    int effectPosition = -1;
  };
  std::unordered_map<std::string, EffectMatch> effectNamed;
  int effectPosition = 0;
  for (EffectRecord& effect : model.effects()) {
    const auto it = objectNamed.find(nameKey(effect.objectName));
    if (it != objectNamed.end()) {
      const EffectSource& best = it->second;
      effect.sceneName = best.object->sceneName;
      effect.scene = best.scene;
      keepLast(effectNamed, effect.name, EffectMatch{best, effectPosition},
               [](const EffectMatch& match) {
                 return std::tuple(match.source.scenePosition, match.source.objectPosition,
                                   match.effectPosition);
               });
    }
    ++effectPosition;
  }

  for (EventRecord& event : model.events()) {
    const auto it = effectNamed.find(nameKey(event.effectName));
    if (it == effectNamed.end()) continue;
    event.sceneName = it->second.source.object->sceneName;
    event.scene = it->second.source.scene;
  }
}

}  // namespace vimbel
