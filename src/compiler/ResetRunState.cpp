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

void resetPlacement(ObjectRecord& object) {
  object.visibility = idle;
  object.placed = 0;
  object.recording = 0;
  object.cloneSetUp = 0;
  object.colorFixed = 0;
  object.x = object.y = 0.0f;
  object.scaleX = object.scaleY = object.scaleFactorX = object.scaleFactorY = 1.0f;
  object.rotate0 = object.rotate1 = 0.0f;
  object.rotation = object.skew = 0.0f;
  object.redMult = object.greenMult = object.blueMult = 255;
  object.opacityPercent = 100;
  object.lastX = object.lastY = -10000.0f;
  object.lastScaleX = object.lastScaleY = object.lastRotate0 = object.lastRotate1 = -10000.0f;
  object.lastRed = object.lastGreen = object.lastBlue = object.lastAlpha = -10000;
  object.lastState = 0;
}

void resetObject(ObjectRecord& object) {
  resetPlacement(object);
  object.hasColorEffect = 0;
  object.hasClones = 0;
  for (ClonePiece& piece : object.clonePieces) piece = ClonePiece();
  for (auto& track : object.recordedTracks) track = {};
  object.sequenceImages = {};
  object.textPieces = {};
  object.characterId = 0;
  object.buttonCharacterId = 0;
}

void resetScene(SceneRecord& scene) {
  scene.state = idle;
  scene.backgroundPlaced = 0;
  scene.drawing = 0;
  scene.objectCount = 0;
  scene.firstPieceCharacterId = scene.secondPieceCharacterId = 0;
  scene.firstPieceDepth = scene.secondPieceDepth = 0;
}

}  // namespace

void resetRunState(Model& model) {
  for (EffectRecord& effect : model.effects()) resetEffect(effect);
  for (EventRecord& event : model.events()) event.state = idle;
  for (ObjectRecord& object : model.objects()) resetObject(object);
  for (SceneRecord& scene : model.scenes()) resetScene(scene);
  for (ActionRecord& action : model.actions()) action.state = idle;
  for (MovieRecord& movie : model.movies()) movie.scratchBuffer = {};
}

}  // namespace vimbel
