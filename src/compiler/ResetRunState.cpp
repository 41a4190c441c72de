#include "compiler/ResetRunState.h"

namespace vimbel {

namespace {

constexpr int idle = 3;

void resetEffect(EffectRecord& effect) {
  effect.state = idle;
  effect.started = 0;
  effect.hidden = 0;
  effect.startTime = effect.endTime = 0.0f;
  // Exponents survive an invalid acceleration within a compile, never across.
  for (ValueTrack& track : effect.tracks) track.exponent1 = track.exponent2 = 0.0f;
}

}  // namespace

void resetRunState(Model& model) {
  for (EffectRecord& effect : model.effects()) resetEffect(effect);
  for (EventRecord& event : model.events()) event.state = idle;
  for (ActionRecord& action : model.actions()) action.state = idle;
}

}  // namespace vimbel
