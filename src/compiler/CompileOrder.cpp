/*
 * Puts one movie's scenes, objects and effects into compile order, indexes them and gives each its
 * time in seconds. The scene list is rebuilt first. The object list is rebuilt from the new scene
 * snapshot, and the effect list from the new object snapshot, so each level follows the one above
 * it. The index is built only after the lists are rebuilt, because the timing walks index entries
 * and takes each scene's start from the entry before it. The total of the normal scenes is
 * computed before any timing, since the overlay scene's duration and end time come from it.
 */
#include "compiler/CompileOrder.h"

#include <algorithm>

#include "model/FileValueBounds.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

// The starting value for an object's first effect time, so that the first timed effect's start
// replaces it through std::min. An object whose effects all lack events keeps it, with a last time
// of 0.
constexpr float noEffectYet = 1000000.0f;

// A normal scene is one that is neither attached nor an overlay.
bool isNormal(const SceneRecord& scene) { return scene.isAttached == 0 && scene.isOverlay == 0; }

SceneRecord* findOverlay(Model& model, std::string_view movieName) {
  SceneRecord* overlay = nullptr;
  for (SceneRecord& scene : model.scenes()) {
    // The loop does not stop at a match, so with several overlays for the movie the last one in
    // the list is used. The result is null when there are none.
    if (scene.isOverlay == 1 && sameName(scene.movieName, movieName)) overlay = &scene;
  }
  return overlay;
}

bool isAttachedTo(const SceneRecord& scene, const SceneRecord* parent) {
  // With a null parent nothing counts as attached, so a movie without an overlay has no
  // overlay-attached scene.
  return parent != nullptr && scene.isAttached == 1 && sameName(scene.parentSceneName, parent->name);
}

SceneRecord* findAttached(Model& model, const SceneRecord* overlay) {
  SceneRecord* attached = nullptr;
  for (SceneRecord& scene : model.scenes()) {
    // As with the overlay, only the last matching scene is kept, so at most one attached scene
    // travels with the overlay.
    if (isAttachedTo(scene, overlay)) attached = &scene;
  }
  return attached;
}

std::vector<SceneRecord*> sceneOrder(Model& model, std::string_view movieName,
                                     SceneRecord* overlay) {
  // Example order with overlayFirst 1: overlay, its attached scene, the normal scenes in list
  // order, then the other attached scenes. With overlayFirst 0 the same pair goes at the end
  // instead.
  SceneRecord* overlayAttached = findAttached(model, overlay);
  std::vector<SceneRecord*> order;
  const auto addOverlay = [&] {
    order.push_back(overlay);
    if (overlayAttached != nullptr) order.push_back(overlayAttached);
  };
  if (overlay != nullptr && overlay->overlayFirst == 1) addOverlay();
  for (SceneRecord& scene : model.scenes()) {
    if (isNormal(scene) && sameName(scene.movieName, movieName)) order.push_back(&scene);
  }
  for (SceneRecord& scene : model.scenes()) {
    // Attached scenes come after all normal scenes, whatever their parent's place. The one
    // attached to the overlay is skipped because it is already placed beside the overlay.
    if (scene.isAttached == 1 && scene.isOverlay == 0 && sameName(scene.movieName, movieName) &&
        !isAttachedTo(scene, overlay))
      order.push_back(&scene);
  }
  if (overlay != nullptr && overlay->overlayFirst == 0) addOverlay();
  return order;
}

// Each owner's children in the owners' order, by the child's owner name.
template <class Child, class Owner, class OwnerName>
std::vector<Child*> childrenInOrder(RecordList<Child>& children, const std::vector<Owner*>& owners,
                                    OwnerName ownerName) {
  std::unordered_map<std::string, std::vector<Child*>> byOwner;
  // Buckets keep the children's list order within each owner. A child whose owner name matches no
  // listed owner lands in a bucket that is never read.
  for (Child& child : children) byOwner[nameKey(ownerName(child))].push_back(&child);
  std::vector<Child*> order;
  for (const Owner* owner : owners) {
    const auto it = byOwner.find(nameKey(owner->name));
    if (it != byOwner.end()) order.insert(order.end(), it->second.begin(), it->second.end());
  }
  return order;
}

void rebuildLists(Model& model, std::string_view movieName, SceneRecord* overlay) {
  model.rebuildList(sceneOrder(model, movieName, overlay));
  // The snapshot is taken after the scene list is rebuilt, so objects follow the new scene order.
  // Effects likewise follow the objects just rebuilt on the next line.
  model.rebuildList(childrenInOrder(model.objects(), model.scenes().snapshot(),
                                    [](const ObjectRecord& o) { return o.sceneName; }));
  model.rebuildList(childrenInOrder(model.effects(), model.objects().snapshot(),
                                    [](const EffectRecord& e) { return e.objectName; }));
}

float normalScenesSeconds(CompileContext& context) {
  float total = 0.0f;
  for (SceneEntry& entry : context.index.scenes()) {
    // Only normal scenes count, each with its transition. Example: 5 s + 1 s transition and 3 s +
    // 0 s give a total of 9 s.
    if (isNormal(*entry.scene)) total += sceneSeconds(*entry.scene) + transitionSeconds(*entry.scene);
  }
  return total;
}

void timeScene(CompileContext& context, SceneEntry& entry, const SceneEntry* previous) {
  const SceneRecord& scene = *entry.scene;
  if (isNormal(scene)) {
    // A normal scene starts where the scene before it in the index ends. It starts at 0 when it
    // comes first or follows the overlay, as when the overlay is placed first.
    entry.startTime =
        previous == nullptr || previous->scene->isOverlay == 1 ? 0.0f : previous->endTime;
    entry.endTime = entry.startTime + transitionSeconds(scene) + sceneSeconds(scene);
  } else if (scene.isOverlay == 0) {
    // An attached scene starts with its parent and has no transition of its own. With no scene of
    // that name it starts at 0.
    const SceneEntry* parent = context.index.sceneNamed(scene.parentSceneName);
    entry.startTime = parent == nullptr ? 0.0f : parent->startTime;
    entry.endTime = entry.startTime + sceneSeconds(scene);
  } else {
    entry.startTime = 0.0f;
    // The overlay spans the whole run, so run.totalSeconds must be set before timing starts.
    entry.endTime = context.run.totalSeconds;
  }
}

// The effect's start and end from the events that name it; false when none does.
bool timeEffect(CompileContext& context, const SceneEntry& scene, EffectRecord& effect) {
  const auto& events = context.index.eventsStarting(effect.name);
  for (EventRecord* event : events) {
    // Any event naming the effect raises a repeat count of 0 or less to 1, whatever the event's
    // trigger.
    effect.repeatCount = std::max(effect.repeatCount, 1);
    // Only timed events (trigger 2) set times. Other triggers still make the function return true
    // but leave the effect's times as they were. With several timed events, the last one wins.
    if (event->trigger == 2) {
      // Example: a scene starting at 4 s with a 1 s transition and an event at 2.5 s gives a start
      // of 7.5 s.
      effect.startTime = scene.startTime + transitionSeconds(*scene.scene) + event->startTime;
      if (effect.effectKind == EffectKind::hide && effect.hideToSceneEnd == 1) {
        effect.endTime = scene.endTime;
        // The hide lasts to the scene's end plus two frames. At 20 fps that adds 0.1 s.
        effect.duration = effect.endTime - effect.startTime +
                          2.0f / static_cast<float>(context.frameRate());
      } else {
        // Example: a start of 7.5 s, 3 repeats and a 2 s duration give an end of 13.5 s.
        effect.endTime = static_cast<float>(effect.repeatCount) * effect.duration + effect.startTime;
      }
    }
  }
  return !events.empty();
}

void timeObject(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry) {
  // Object and effect times are measured from the end of the scene's transition, not from the
  // scene's start.
  const float sceneBegins = scene.startTime + transitionSeconds(*scene.scene);
  if (entry.effects.empty()) {
    entry.firstEffectTime = entry.lastEffectTime = sceneBegins;
    return;
  }
  entry.firstEffectTime = noEffectYet;
  entry.lastEffectTime = 0.0f;
  for (EffectEntry* effectEntry : entry.effects) {
    EffectRecord& effect = *effectEntry->effect;
    if (!timeEffect(context, scene, effect)) {
      // An effect no event names is pinned to the scene's beginning and is left out of the
      // object's first and last times.
      effect.startTime = effect.endTime = sceneBegins;
      continue;
    }
    entry.firstEffectTime = std::min(entry.firstEffectTime, effect.startTime);
    entry.lastEffectTime = std::max(entry.lastEffectTime, effect.endTime);
  }
}

void timeEverything(CompileContext& context) {
  const SceneEntry* previous = nullptr;
  for (SceneEntry& entry : context.index.scenes()) {
    timeScene(context, entry, previous);
    // Action time is the scene start, plus its transition, plus the action's delay.
    for (ActionRecord* action : entry.actions)
      action->time = entry.startTime + transitionSeconds(*entry.scene) + action->delay;
    for (ObjectEntry* object : entry.objects) timeObject(context, entry, *object);
    // Scenes must be timed in index order, because each normal scene takes its start from the
    // previous entry's end.
    previous = &entry;
  }
}

}  // namespace

void prepareCompileOrder(CompileContext& context, std::string_view movieName) {
  Model& model = context.model;
  context.movie = model.findMovie(movieName);
  // Without the movie nothing is reordered or timed.
  if (context.movie == nullptr) return;
  SceneRecord* overlay = findOverlay(model, movieName);
  rebuildLists(model, movieName, overlay);
  context.index.build(model);
  context.overlay = context.index.scene(overlay);
  // The total must exist before the overlay's duration is set below and before timeScene gives the
  // overlay its end time.
  context.run.totalSeconds = normalScenesSeconds(context);
  for (SceneEntry& entry : context.index.scenes()) {
    if (entry.scene->isOverlay == 1) entry.scene->duration = context.run.totalSeconds;
  }
  timeEverything(context);
}

}  // namespace vimbel
