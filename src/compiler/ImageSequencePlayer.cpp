#include "compiler/ImageSequencePlayer.h"

#include <algorithm>

#include "compiler/DisplayList.h"

namespace vimbel {

namespace {

constexpr int hiddenVisibility = 1;
constexpr int unlimitedLoops = 1000000;

int imageCountOf(const ObjectRecord& object) {
  return static_cast<int>(object.sequenceImages.size());
}

// Past an end of the sequence: the next loop starts, or the sequence stops
// on the image it ended with.
int wrapAround(ObjectRecord& object, ObjectEntry& entry, int index) {
  const int count = imageCountOf(object);
  const bool pastLast = index > count;
  object.loopsDone += 1;
  const int limit = object.loopsLimited == 1 ? object.loopCount : unlimitedLoops;
  if (object.loopsDone > limit) {
    object.sequenceState = sequenceFinished;
    return pastLast ? count : 1;
  }
  if (object.bounceLoops == 1) {
    entry.sequenceBackward = pastLast;
    return pastLast ? count : 1;
  }
  // A sequence playing backward starts its next loop from its last image.
  return entry.sequenceBackward ? count : 1;
}

// Counts the frame; when the current image has had its time, the next one is
// shown. True when a new image was placed.
bool advance(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry, int frame,
             const Appearance& look) {
  ObjectRecord& object = *entry.object;
  const SequenceImage& shown = *currentSequenceImage(object);
  object.sequenceFrameCounter += 1;
  if (object.sequenceFrameCounter < shown.frames) return false;
  object.sequenceFrameCounter = 0;
  // The image is taken off only before the scene's last frame.
  const bool removed = frame <= scene.endFrame - 1;
  if (removed) removeDepth(context, shown.depth);
  int index = std::clamp(object.currentImage, 1, imageCountOf(object));
  index += entry.sequenceBackward ? -1 : 1;
  if (index < 1 || index > imageCountOf(object)) index = wrapAround(object, entry, index);
  const int shownDepth = shown.depth;
  object.currentImage = index;
  const SequenceImage& next = *currentSequenceImage(object);
  if (!removed && next.depth == shownDepth) return false;
  placeCharacter(context, next.depth, next.characterId, look);
  return true;
}

}  // namespace

void startImageSequence(ObjectEntry& entry) {
  ObjectRecord& object = *entry.object;
  object.sequenceState = sequenceRunning;
  object.currentImage = 1;
  object.sequenceFrameCounter = 0;
  object.loopsDone = 0;
  // The saved direction stays as saved; only this compile's copy changes.
  entry.sequenceBackward = object.playBackward == 1;
}

const SequenceImage* currentSequenceImage(const ObjectRecord& object) {
  if (object.sequenceImages.empty()) return nullptr;
  const int index = std::clamp(object.currentImage, 1, imageCountOf(object));
  return &object.sequenceImages[index - 1];
}

void stepImageSequence(CompileContext& context, const SceneRecord& scene, ObjectEntry& entry,
                       int frame, const Appearance& look) {
  ObjectRecord& object = *entry.object;
  if (currentSequenceImage(object) == nullptr) return;
  if (object.sequenceState == sequenceRunning && advance(context, scene, entry, frame, look)) {
    rememberPlacement(object, look);
    return;
  }
  // Between image changes the shown image moves with the object; a hidden
  // sequence only when it has just been hidden.
  const bool due =
      object.visibility == hiddenVisibility
          ? object.lastState != object.visibility
          : frame == scene.startFrame ||
                appearanceChanged(look, object.lastX, object.lastY,
                                  {object.lastScaleX, object.lastScaleY, object.lastRotate0,
                                   object.lastRotate1},
                                  {object.lastRed, object.lastGreen, object.lastBlue,
                                   object.lastAlpha});
  if (!due) return;
  moveCharacter(context, currentSequenceImage(object)->depth, look);
  rememberPlacement(object, look);
}

}  // namespace vimbel
