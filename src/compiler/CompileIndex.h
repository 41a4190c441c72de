#pragma once
// Who belongs to whom, found once per compile. Records name their owners by
// text; matching names on every frame would make a compile quadratic in the
// size of the model, so the compile reads these lists instead. They follow
// the model's rule exactly: names match without regard to ASCII case, every
// match counts, and the lists keep the registries' order.

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/MatrixTerms.h"
#include "compiler/ObjectRun.h"
#include "compiler/PathMotion.h"
#include "compiler/SceneRun.h"
#include "model/Model.h"

namespace vimbel {

struct EffectEntry {
  EffectRecord* effect = nullptr;
  PathState path;  // run-time state of a path effect
};

// What was last placed for one piece of an object (its letters, lines or clones).
struct PieceMemory {
  bool placed = false;
  float x = 0.0f;
  float y = 0.0f;
  MatrixTerms terms;
  std::array<int, 4> colour{};
};

// An object in the compile: the record, read only, and what the compile works
// out for it.
struct ObjectEntry : ObjectRun {
  ObjectRecord* object = nullptr;
  std::vector<EffectEntry*> effects;  // every effect naming the object, in list order
  int reservedPieces = 0;             // piece depths set aside by the depth allocation
  bool sequenceBackward = false;      // an image sequence's current direction
  std::vector<PieceMemory> pieces;    // maxPieces of them once the object has pieces

  // Room for the pieces of clones or of a broken-apart text.
  void makeRoomForPieces();
};

// A scene in the compile: the record, read only, and what the compile works
// out for it.
struct SceneEntry : SceneRun {
  SceneRecord* scene = nullptr;
  // The scene shown before it: the one before it in compile order until the
  // frames are compiled, then the last scene actually compiled before it
  // (null for the first), which is the one its transition clears away.
  SceneEntry* previous = nullptr;
  std::vector<ObjectEntry*> objects;    // every object naming the scene, in list order
  std::vector<EventRecord*> events;     // every event naming the scene
  std::vector<ActionRecord*> actions;   // every action naming the scene
};

class CompileIndex {
 public:
  // Indexes the model as it stands (after the compile order has been made).
  void build(Model& model);

  // In compile order.
  std::deque<SceneEntry>& scenes() { return scenes_; }
  std::deque<ObjectEntry>& objects() { return objects_; }
  std::deque<EffectEntry>& effects() { return effects_; }

  SceneEntry* scene(const SceneRecord* scene);
  ObjectEntry* object(const ObjectRecord* object);
  // The last scene with that name, or null.
  SceneEntry* sceneNamed(std::string_view name);
  // Every effect with that name, in list order.
  const std::vector<EffectRecord*>& effectsNamed(std::string_view name) const;
  // Every event that starts an effect with that name, in list order.
  const std::vector<EventRecord*>& eventsStarting(std::string_view name) const;

 private:
  std::deque<SceneEntry> scenes_;
  std::deque<ObjectEntry> objects_;
  std::deque<EffectEntry> effects_;
  std::unordered_map<const SceneRecord*, SceneEntry*> sceneOf_;
  std::unordered_map<const ObjectRecord*, ObjectEntry*> objectOf_;
  std::unordered_map<std::string, SceneEntry*> sceneByName_;
  std::unordered_map<std::string, std::vector<EffectRecord*>> effectsByName_;
  std::unordered_map<std::string, std::vector<EventRecord*>> eventsByEffect_;
};

}  // namespace vimbel
