#pragma once
// A copy of every record of a model and of its document state, taken so that
// an edit can be undone: restoring it makes the model hold equal records in
// the same order, with each record's scene link pointing at the restored
// scene it pointed at when the copy was taken.

#include <string>
#include <unordered_map>
#include <vector>

#include "model/Model.h"

namespace vimbel {

class ModelSnapshot {
 public:
  explicit ModelSnapshot(const Model& model);

  // Replaces the model's records and document state (all but movieModified,
  // which belongs to the edit history) with the copies.
  void restore(Model& model) const;

 private:
  // The records of one kind, and for each the position of the scene its
  // link pointed at (-1 for none).
  template <class T>
  struct Copies {
    std::vector<T> records;
    std::vector<int> scenes;
  };
  using ScenePositions = std::unordered_map<const SceneRecord*, int>;
  template <class T>
  static Copies<T> copy(const RecordList<T>& list, const ScenePositions& positions);
  // Puts copies of the copies into the emptied list and returns them.
  template <class T>
  static std::vector<T*> put(const Copies<T>& copies, RecordList<T>& list);
  template <class T>
  static void link(const Copies<T>& copies, const std::vector<T*>& records, const std::vector<SceneRecord*>& scenes);
  template <class T>
  static void restoreList(const Copies<T>& copies, RecordList<T>& list, const std::vector<SceneRecord*>& scenes) {
    link(copies, put(copies, list), scenes);
  }

  Copies<MovieRecord> movies_;
  Copies<SceneRecord> scenes_;
  Copies<ObjectRecord> objects_;
  Copies<EffectRecord> effects_;
  Copies<EventRecord> events_;
  Copies<ActionRecord> actions_;
  std::string currentMovieName_;
  int currentMovieWidth_ = 0;
  int currentMovieHeight_ = 0;
  int currentMovieFrameRate_ = 0;
  int storedMovieWord_ = 0;
};

}  // namespace vimbel
