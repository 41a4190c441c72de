/*
 * Builds the per-compile index of the model. It groups records by their owner's name once, then
 * creates entries for effects, objects and scenes in that order, so each later step can link to
 * entries that already exist. The entries live in deques, so their pointers stay valid as more are
 * added, and the lookup maps hold those pointers.
 */
#include "compiler/CompileIndex.h"

namespace vimbel {

namespace {

template <class Record>
using ByName = std::unordered_map<std::string, std::vector<Record*>>;

// Groups are keyed by nameKey of the owner's name, so names that differ only in case share a
// group, and each group keeps the list's order.
template <class Record, class Key>
ByName<Record> groupBy(RecordList<Record>& list, Key key) {
  ByName<Record> groups;
  // These are pointers into the model's lists, so they are valid only while those lists stay
  // unchanged during the compile.
  for (Record& record : list) groups[nameKey(key(record))].push_back(&record);
  return groups;
}

template <class Record>
const std::vector<Record*>& lookUp(const ByName<Record>& groups, std::string_view name) {
  // A name with no match returns this shared empty list, so callers always get a reference.
  static const std::vector<Record*> none;
  const auto it = groups.find(nameKey(name));
  return it == groups.end() ? none : it->second;
}

}  // namespace

void ObjectEntry::makeRoomForPieces() {
  textPieces.resize(maxPieces);
  clonePieces.resize(maxPieces);
  pieces.resize(maxPieces);
}

void CompileIndex::build(Model& model) {
  *this = CompileIndex();
  const auto effectsOfObject =
      groupBy(model.effects(), [](const EffectRecord& e) -> const std::string& { return e.objectName; });
  const auto objectsOfScene =
      groupBy(model.objects(), [](const ObjectRecord& o) -> const std::string& { return o.sceneName; });
  const auto eventsOfScene =
      groupBy(model.events(), [](const EventRecord& e) -> const std::string& { return e.sceneName; });
  const auto actionsOfScene =
      groupBy(model.actions(), [](const ActionRecord& a) -> const std::string& { return a.sceneName; });
  effectsByName_ = groupBy(model.effects(), [](const EffectRecord& e) -> const std::string& { return e.name; });
  eventsByEffect_ =
      groupBy(model.events(), [](const EventRecord& e) -> const std::string& { return e.effectName; });

  // Maps each effect record to its entry, so that objects link to shared EffectEntry values and
  // path state is not copied.
  std::unordered_map<const EffectRecord*, EffectEntry*> effectEntries;
  for (EffectRecord& effect : model.effects()) {
    effects_.push_back({&effect, {}});
    effectEntries[&effect] = &effects_.back();
  }
  for (ObjectRecord& object : model.objects()) {
    ObjectEntry& entry = objects_.emplace_back();
    entry.object = &object;
    entry.pieceCount = object.pieceCount;
    entry.cloneFromSelf = object.cloneFromSelf;
    // Every effect naming the object, found by a case-blind match, in list order.
    for (EffectRecord* effect : lookUp(effectsOfObject, object.name))
      entry.effects.push_back(effectEntries[effect]);
    objectOf_[&object] = &entry;
  }
  // Each scene links to the one before it in compile order. The frame compile may later change
  // this link.
  SceneEntry* previous = nullptr;
  for (SceneRecord& scene : model.scenes()) {
    SceneEntry& entry = scenes_.emplace_back();
    entry.scene = &scene;
    entry.previous = previous;
    for (ObjectRecord* object : lookUp(objectsOfScene, scene.name))
      entry.objects.push_back(objectOf_[object]);
    entry.events = lookUp(eventsOfScene, scene.name);
    entry.actions = lookUp(actionsOfScene, scene.name);
    sceneOf_[&scene] = &entry;
    sceneByName_[nameKey(scene.name)] = &entry;  // the last match wins
    previous = &entry;
  }
}

SceneEntry* CompileIndex::scene(const SceneRecord* scene) {
  const auto it = sceneOf_.find(scene);
  return it == sceneOf_.end() ? nullptr : it->second;
}

ObjectEntry* CompileIndex::object(const ObjectRecord* object) {
  const auto it = objectOf_.find(object);
  return it == objectOf_.end() ? nullptr : it->second;
}

SceneEntry* CompileIndex::sceneNamed(std::string_view name) {
  const auto it = sceneByName_.find(nameKey(name));
  return it == sceneByName_.end() ? nullptr : it->second;
}

const std::vector<EffectRecord*>& CompileIndex::effectsNamed(std::string_view name) const {
  return lookUp(effectsByName_, name);
}

const std::vector<EventRecord*>& CompileIndex::eventsStarting(std::string_view name) const {
  return lookUp(eventsByEffect_, name);
}

}  // namespace vimbel
