#pragma once
// The movie model: the six registries and the open editor's document state.
// Records name their owners by text; deleting an owner deletes the records
// that name it. Tests create a Model of their own; globalModel() serves the
// program.

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ActionRecord.h"
#include "model/EffectRecord.h"
#include "model/EventRecord.h"
#include "model/MovieRecord.h"
#include "model/ObjectRecord.h"
#include "model/RecordList.h"
#include "model/SceneRecord.h"

namespace vimbel {

class Model {
 public:
  Model();
  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // Create: the name loses its trailing blanks; nothing is made unless add
  // is 1. The record is appended, except the movie, which replaces the
  // model's movie.
  MovieRecord* createMovie(std::string name, int add = 1);
  SceneRecord* createScene(std::string name, int add = 1);
  ObjectRecord* createObject(std::string name, int add = 1);
  EffectRecord* createEffect(std::string name, int add = 1);
  EventRecord* createEvent(std::string name, int add = 1);
  ActionRecord* createAction(std::string name, int add = 1);

  // Find: the last record in list order with that name (case-insensitive), or null.
  MovieRecord* findMovie(std::string_view name) const { return movies_.find(name); }
  SceneRecord* findScene(std::string_view name) const { return scenes_.find(name); }
  ObjectRecord* findObject(std::string_view name) const { return objects_.find(name); }
  EffectRecord* findEffect(std::string_view name) const { return effects_.find(name); }
  EventRecord* findEvent(std::string_view name) const { return events_.find(name); }
  ActionRecord* findAction(std::string_view name) const { return actions_.find(name); }

  // Delete: destroys the record and the records that name it, and marks the
  // document modified. A scene takes its objects, its actions and its attached
  // scenes; an object its effects; an effect its events; an event lowers the
  // eventCount of the effects it names. A record no longer in the model is ignored.
  void deleteMovie(MovieRecord* movie);
  void deleteScene(SceneRecord* scene);
  void deleteObject(ObjectRecord* object);
  void deleteEffect(EffectRecord* effect);
  void deleteEvent(EventRecord* event);
  void deleteAction(ActionRecord* action);

  // Deletes, with its cascade, every record of kind T that matches the
  // predicate; safe however the cascades reach into the same list.
  template <class T, class Predicate>
  void deleteWhere(Predicate matches);

  // The registries in list order; rebuildList reorders one of them.
  RecordList<MovieRecord>& movies() { return movies_; }
  RecordList<SceneRecord>& scenes() { return scenes_; }
  RecordList<ObjectRecord>& objects() { return objects_; }
  RecordList<EffectRecord>& effects() { return effects_; }
  RecordList<EventRecord>& events() { return events_; }
  RecordList<ActionRecord>& actions() { return actions_; }
  const RecordList<MovieRecord>& movies() const { return movies_; }
  const RecordList<SceneRecord>& scenes() const { return scenes_; }
  const RecordList<ObjectRecord>& objects() const { return objects_; }
  const RecordList<EffectRecord>& effects() const { return effects_; }
  const RecordList<EventRecord>& events() const { return events_; }
  const RecordList<ActionRecord>& actions() const { return actions_; }

  // The model's movie (the head of the movie list), or null.
  MovieRecord* movie() const { return movies_.head(); }

  // Makes a list exactly the given records in that order; records left out
  // are destroyed without cascades (as compile order drops other movies' records).
  void rebuildList(const std::vector<SceneRecord*>& order);
  void rebuildList(const std::vector<ObjectRecord*>& order);
  void rebuildList(const std::vector<EffectRecord*>& order);

  // Empties every registry (a new movie, an editor closing). Leaves the
  // document state alone.
  void clear();

  // The open editor's document state.
  std::string currentMovieName;
  int currentMovieWidth = 320;
  int currentMovieHeight = 240;
  int currentMovieFrameRate = 10;
  bool movieModified = false;  // set by every deletion and every user change

  // A movie-file word kept as last read and written back unchanged.
  int storedMovieWord = 0;

 private:
  template <class T>
  T* appendNew(RecordList<T>& list, std::string name, int add);
  void forgetScene(const SceneRecord* scene);
  RecordList<MovieRecord>& listOf(MovieRecord*) { return movies_; }
  RecordList<SceneRecord>& listOf(SceneRecord*) { return scenes_; }
  RecordList<ObjectRecord>& listOf(ObjectRecord*) { return objects_; }
  RecordList<EffectRecord>& listOf(EffectRecord*) { return effects_; }
  RecordList<EventRecord>& listOf(EventRecord*) { return events_; }
  RecordList<ActionRecord>& listOf(ActionRecord*) { return actions_; }
  void deleteRecord(MovieRecord* record) { deleteMovie(record); }
  void deleteRecord(SceneRecord* record) { deleteScene(record); }
  void deleteRecord(ObjectRecord* record) { deleteObject(record); }
  void deleteRecord(EffectRecord* record) { deleteEffect(record); }
  void deleteRecord(EventRecord* record) { deleteEvent(record); }
  void deleteRecord(ActionRecord* record) { deleteAction(record); }

  RecordList<MovieRecord> movies_;
  RecordList<SceneRecord> scenes_;
  RecordList<ObjectRecord> objects_;
  RecordList<EffectRecord> effects_;
  RecordList<EventRecord> events_;
  RecordList<ActionRecord> actions_;
};

// The one model of the running program.
Model& globalModel();

template <class T, class Predicate>
void Model::deleteWhere(Predicate matches) {
  auto& list = listOf(static_cast<T*>(nullptr));
  auto it = list.begin();
  while (it != list.end()) {
    if (!matches(static_cast<const T&>(*it))) {
      ++it;
      continue;
    }
    const auto next = std::next(it);
    const std::size_t removalsBefore = list.removalCount();
    deleteRecord(&*it);
    // When the cascade removed more of this list than the record itself, the
    // next record may be gone too: walk again from the head.
    it = list.removalCount() == removalsBefore + 1 ? next : list.begin();
  }
}

}  // namespace vimbel
