#include "model/Model.h"

#include <utility>

namespace vimbel {

Model::Model() = default;
Model::~Model() = default;

template <class T>
T* Model::appendNew(RecordList<T>& list, std::string name, int add) {
  name = withoutTrailingBlanks(std::move(name));
  if (add != 1) return nullptr;
  auto record = std::make_unique<T>();
  record->name = std::move(name);
  return list.append(std::move(record));
}

MovieRecord* Model::createMovie(std::string name, int add) {
  if (add != 1) return nullptr;
  movies_.takeAll();  // the model holds one movie: the new one replaces it
  return appendNew(movies_, std::move(name), add);
}

SceneRecord* Model::createScene(std::string name, int add) {
  return appendNew(scenes_, std::move(name), add);
}

ObjectRecord* Model::createObject(std::string name, int add) {
  return appendNew(objects_, std::move(name), add);
}

EffectRecord* Model::createEffect(std::string name, int add) {
  return appendNew(effects_, std::move(name), add);
}

EventRecord* Model::createEvent(std::string name, int add) {
  return appendNew(events_, std::move(name), add);
}

ActionRecord* Model::createAction(std::string name, int add) {
  return appendNew(actions_, std::move(name), add);
}

// Each deletion unlinks the record before its cascade runs, so that the
// cascade cannot reach the record again (a scene attached to itself, or two
// scenes attached to each other), and destroys it when the cascade is done.

void Model::deleteMovie(MovieRecord* movie) {
  if (movies_.take(movie)) movieModified = true;
}

void Model::deleteScene(SceneRecord* scene) {
  const auto owned = scenes_.take(scene);
  if (!owned) return;
  movieModified = true;
  const std::string& name = owned->name;
  deleteWhere<ObjectRecord>([&](const ObjectRecord& o) { return sameName(o.sceneName, name); });
  deleteWhere<ActionRecord>([&](const ActionRecord& a) { return sameName(a.sceneName, name); });
  deleteWhere<SceneRecord>(
      [&](const SceneRecord& s) { return sameName(s.parentSceneName, name); });
  for (MovieRecord& movie : movies_) {
    if (movie.overlayScene != scene) continue;
    movie.overlayScene = nullptr;
    movie.overlaySceneName.clear();
    movie.hasOverlayScene = 0;
  }
  forgetScene(scene);
}

void Model::deleteObject(ObjectRecord* object) {
  const auto owned = objects_.take(object);
  if (!owned) return;
  movieModified = true;
  deleteWhere<EffectRecord>(
      [&](const EffectRecord& e) { return sameName(e.objectName, owned->name); });
}

void Model::deleteEffect(EffectRecord* effect) {
  const auto owned = effects_.take(effect);
  if (!owned) return;
  movieModified = true;
  deleteWhere<EventRecord>(
      [&](const EventRecord& e) { return sameName(e.effectName, owned->name); });
}

void Model::deleteEvent(EventRecord* event) {
  const auto owned = events_.take(event);
  if (!owned) return;
  movieModified = true;
  for (EffectRecord& effect : effects_) {
    if (sameName(effect.name, owned->effectName)) --effect.eventCount;
  }
}

void Model::deleteAction(ActionRecord* action) {
  if (actions_.take(action)) movieModified = true;
}

// Records that outlive a scene (through a path other than the cascades, or a
// rebuilt list) keep its name but must not keep a pointer to it.
void Model::forgetScene(const SceneRecord* scene) {
  const auto clear = [scene](SceneRecord*& cached) {
    if (cached == scene) cached = nullptr;
  };
  for (MovieRecord& movie : movies_) clear(movie.overlayScene);
  for (SceneRecord& other : scenes_) clear(other.parentScene);
  for (ObjectRecord& object : objects_) clear(object.scene);
  for (EffectRecord& effect : effects_) clear(effect.scene);
  for (EventRecord& event : events_) clear(event.scene);
  for (ActionRecord& action : actions_) clear(action.scene);
}

void Model::rebuildList(const std::vector<SceneRecord*>& order) {
  for (const auto& dropped : scenes_.rebuild(order)) forgetScene(dropped.get());
}

void Model::rebuildList(const std::vector<ObjectRecord*>& order) { objects_.rebuild(order); }

void Model::rebuildList(const std::vector<EffectRecord*>& order) { effects_.rebuild(order); }

void Model::clear() {
  actions_.takeAll();
  events_.takeAll();
  effects_.takeAll();
  objects_.takeAll();
  scenes_.takeAll();
  movies_.takeAll();
}

Model& globalModel() {
  static Model model;
  return model;
}

}  // namespace vimbel
