#include "compiler/ImageSequencePlayer.h"

#include <algorithm>

#include "compiler/DisplayList.h"

namespace vimbel {

namespace {

constexpr int hiddenVisibility = 1;
constexpr int unlimitedLoops = 1000000;

int imageCountOf(const ObjectRun& entry) {
  return static_cast<int>(entry.sequenceImages.size());
}

// Past an end of the sequence: the next loop starts, or the sequence stops
// on the image it ended with.
int wrapAround(ObjectEntry& entry, int index) {
  const ObjectRecord& object = *entry.object;
  const int count = imageCountOf(entry);
  const bool pastLast = index > count;
  entry.loopsDone += 1;
  const int limit = object.loopsLimited == 1 ? object.loopCount : unlimitedLoops;
  if (entry.loopsDone > limit) {
    entry.sequenceState = sequenceFinished;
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
bool advance(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry, int frame,
             const Appearance& look) {
  const SequenceImage& shown = *currentSequenceImage(entry);
  entry.sequenceFrameCounter += 1;
  if (entry.sequenceFrameCounter < shown.frames) return false;
  entry.sequenceFrameCounter = 0;
  // The image is taken off only before the scene's last frame.
  const bool removed = frame <= scene.endFrame - 1;
  if (removed) removeDepth(context, shown.depth);
  int index = std::clamp(entry.currentImage, 1, imageCountOf(entry));
  index += entry.sequenceBackward ? -1 : 1;
  if (index < 1 || index > imageCountOf(entry)) index = wrapAround(entry, index);
  const int shownDepth = shown.depth;
  entry.currentImage = index;
  const SequenceImage& next = *currentSequenceImage(entry);
  if (!removed && next.depth == shownDepth) return false;
  placeCharacter(context, next.depth, next.characterId, look);
  return true;
}

}  // namespace

void startImageSequence(ObjectEntry& entry) {
  const ObjectRecord& object = *entry.object;
  entry.sequenceState = sequenceRunning;
  entry.currentImage = 1;
  entry.sequenceFrameCounter = 0;
  entry.loopsDone = 0;
  // The saved direction stays as saved; only this compile's copy changes.
  entry.sequenceBackward = object.playBackward == 1;
}

const SequenceImage* currentSequenceImage(const ObjectRun& entry) {
  if (entry.sequenceImages.empty()) return nullptr;
  const int index = std::clamp(entry.currentImage, 1, imageCountOf(entry));
  return &entry.sequenceImages[index - 1];
}

void stepImageSequence(CompileContext& context, const SceneEntry& scene, ObjectEntry& entry,
                       int frame, const Appearance& look) {
  if (currentSequenceImage(entry) == nullptr) return;
  if (entry.sequenceState == sequenceRunning && advance(context, scene, entry, frame, look)) {
    rememberPlacement(entry, look);
    return;
  }
  // Between image changes the shown image moves with the object; a hidden
  // sequence only when it has just been hidden.
  const bool due =
      entry.visibility == hiddenVisibility
          ? entry.lastState != entry.visibility
          : frame == scene.startFrame ||
                appearanceChanged(look, entry.lastX, entry.lastY,
                                  {entry.lastScaleX, entry.lastScaleY, entry.lastRotate0,
                                   entry.lastRotate1},
                                  {entry.lastRed, entry.lastGreen, entry.lastBlue,
                                   entry.lastAlpha});
  if (!due) return;
  moveCharacter(context, currentSequenceImage(entry)->depth, look);
  rememberPlacement(entry, look);
}

}  // namespace vimbel
