/*
 * Starts effects from timed events while their scene runs. Each event is compared against the
 * scene's frame count on every call, so it fires whenever that count equals its due frame.
 */
#include "compiler/FireEvents.h"

#include <algorithm>

#include "compiler/Truncate.h"

namespace vimbel {

namespace {

constexpr int running = 2;
constexpr int timedTrigger = 2;

}  // namespace

void fireEvents(CompileContext& context, const SceneEntry& scene, int frame) {
  if (scene.state != running) return;
  for (EventRecord* event : scene.events) {
    if (event->trigger != timedTrigger) continue;
    // The due frame is one frame before secondsToFrames's result, floored at 0.
    const int due = std::max(0, secondsToFrames(context.frameRate(), event->startTime) - 1);
    // Frames are counted from the scene's start frame.
    if (frame - scene.startFrame != due) continue;
    for (EffectRecord* effect : context.index.effectsNamed(event->effectName))
      effect->state = running;
    event->state = running;
  }
}

}  // namespace vimbel
