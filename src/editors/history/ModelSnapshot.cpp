/*
 * Copies every record list into plain vectors, replacing each record's scene pointer with that
 * scene's index in the model's scene list. Restoring empties each list, appends fresh copies in
 * the same order, and turns the indices back into pointers to the freshly made scenes. Scenes are
 * restored first, so their new addresses are known before any other kind is linked. The templates
 * reach each kind's one scene pointer through the sceneLink overload chosen by the record's type.
 */
#include "editors/history/ModelSnapshot.h"

#include <memory>

namespace vimbel {

namespace {

// The one cached scene link each record kind has.
SceneRecord* MovieRecord::*sceneLink(const MovieRecord*) { return &MovieRecord::overlayScene; }
// Overloads picked by argument type, so sceneLink(&record) inside a template yields the member of
// that record kind.
SceneRecord* SceneRecord::*sceneLink(const SceneRecord*) { return &SceneRecord::parentScene; }
SceneRecord* ObjectRecord::*sceneLink(const ObjectRecord*) { return &ObjectRecord::scene; }
SceneRecord* EffectRecord::*sceneLink(const EffectRecord*) { return &EffectRecord::scene; }
SceneRecord* EventRecord::*sceneLink(const EventRecord*) { return &EventRecord::scene; }
SceneRecord* ActionRecord::*sceneLink(const ActionRecord*) { return &ActionRecord::scene; }

}  // namespace

template <class T>
ModelSnapshot::Copies<T> ModelSnapshot::copy(const RecordList<T>& list, const ScenePositions& positions) {
  Copies<T> copies;
  for (const T& record : list) {
    // A null link, or one to a scene not in the model, finds no position and is stored as -1.
    const auto position = positions.find(record.*sceneLink(&record));
    copies.scenes.push_back(position == positions.end() ? -1 : position->second);
    copies.records.push_back(record);
    // Cleared so no copy keeps a pointer into records that a restore will replace.
    copies.records.back().*sceneLink(&record) = nullptr;  // the position stands for it
  }
  return copies;
}

template <class T>
std::vector<T*> ModelSnapshot::put(const Copies<T>& copies, RecordList<T>& list) {
  // The list is emptied first; the returned pointers are in copy order, so entry i matches
  // copies.scenes[i].
  list.takeAll();
  std::vector<T*> records;
  for (const T& record : copies.records) records.push_back(list.append(std::make_unique<T>(record)));
  return records;
}

template <class T>
void ModelSnapshot::link(const Copies<T>& copies, const std::vector<T*>& records,
                         const std::vector<SceneRecord*>& scenes) {
  // A position of -1 leaves the link null, as the copy already holds it.
  for (std::size_t i = 0; i < records.size(); ++i)
    if (const int scene = copies.scenes[i]; scene >= 0)
      records[i]->*sceneLink(records[i]) = scenes[static_cast<std::size_t>(scene)];
}

namespace {

std::unordered_map<const SceneRecord*, int> positionsOf(const Model& model) {
  std::unordered_map<const SceneRecord*, int> positions;
  // size() is read before the emplace, so scenes get 0, 1, 2... in list order, the same order
  // put() rebuilds them in.
  for (const SceneRecord& scene : model.scenes()) positions.emplace(&scene, static_cast<int>(positions.size()));
  return positions;
}

}  // namespace

ModelSnapshot::ModelSnapshot(const Model& model) {
  const ScenePositions positions = positionsOf(model);
  movies_ = copy(model.movies(), positions);
  scenes_ = copy(model.scenes(), positions);
  objects_ = copy(model.objects(), positions);
  effects_ = copy(model.effects(), positions);
  events_ = copy(model.events(), positions);
  actions_ = copy(model.actions(), positions);
  currentMovieName_ = model.currentMovieName;
  currentMovieWidth_ = model.currentMovieWidth;
  currentMovieHeight_ = model.currentMovieHeight;
  currentMovieFrameRate_ = model.currentMovieFrameRate;
  storedMovieWord_ = model.storedMovieWord;
}

void ModelSnapshot::restore(Model& model) const {
  // The scenes first, so that every link has its target.
  const std::vector<SceneRecord*> scenes = put(scenes_, model.scenes());
  // Scenes link to parent scenes, whose new pointers are in the same vector just built.
  link(scenes_, scenes, scenes);
  restoreList(movies_, model.movies(), scenes);
  restoreList(objects_, model.objects(), scenes);
  restoreList(effects_, model.effects(), scenes);
  restoreList(events_, model.events(), scenes);
  restoreList(actions_, model.actions(), scenes);
  model.currentMovieName = currentMovieName_;
  model.currentMovieWidth = currentMovieWidth_;
  model.currentMovieHeight = currentMovieHeight_;
  model.currentMovieFrameRate = currentMovieFrameRate_;
  model.storedMovieWord = storedMovieWord_;
}

}  // namespace vimbel
