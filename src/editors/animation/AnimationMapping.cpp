/*
 * Copies the Animation editor's dialog fields into the model's named records and reads them back.
 * animationDialogToModel first restores the default records if the movie is missing. It then
 * writes the movie, the scene, the image-sequence object, each effect and the link in turn, and
 * passes the shared sceneDuration and effectSpan to the writers. animationModelToDialog reads the
 * movie, images, effects, link and scene back. Both end in updateAnimationDurations, which fills
 * the Timing totals from the fields and the object's image count.
 */
#include "editors/animation/AnimationMapping.h"

#include <algorithm>
#include <cmath>

#include "compiler/images/ImageObjects.h"
#include "editors/animation/AnimationRecords.h"
#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

namespace {

// Runs `write` on every record of the list with that name.
template <class List, class Write>
void forEachNamed(List& list, const char* name, Write write) {
  // Visits every match, not only the first, so records sharing a name are all written; an empty
  // list or an absent name changes nothing.
  for (auto& record : list)
    if (sameName(record.name, name)) write(record);
}

// Maps the dialog axis to the rotate record's code: X gives 3, Y gives 4, and any other axis gives
// 6. axisOfRotateCode reverses this, turning any code other than 3 or 4 into Z.
int rotateAxisCode(int axis) {
  if (axis == axisX) return 3;
  if (axis == axisY) return 4;
  return 6;
}

int axisOfRotateCode(int code) {
  if (code == 3) return axisX;
  if (code == 4) return axisY;
  return axisZ;
}

// Only a repeat count of exactly 1 reads back as Forward. The 2 written for Forward-Reverse, and
// any other value including 0, read as Forward-Reverse.
int patternOf(int repeatCount) { return repeatCount == 1 ? patternForward : patternForwardReverse; }

// Uses the model's current movie size, which animationDialogToModel sets from the dialog before
// any writer runs, so each effect gets the new size.
void setDesignSize(EffectRecord& effect, const Model& model) {
  effect.designWidth = model.currentMovieWidth;
  effect.designHeight = model.currentMovieHeight;
}

void writeEventStart(Model& model, const char* eventName, float startTime) {
  forEachNamed(model.events(), eventName, [&](EventRecord& event) { event.startTime = startTime; });
}

// The group's files found again from its two ends; returns how many files
// were left out for repeating another file's number.
int writeGroup(ObjectRecord& object, const AnimationDialog& dialog,
               const std::filesystem::path& installDirectory) {
  // 1 marks the group source; readImages treats any nonzero value as the group method.
  object.sequenceSource = 1;
  object.firstImageFile = dialog.firstFile;
  object.lastImageFile = dialog.lastFile;
  // Group mode sets only the first two time slots; readImages reads slot 0 back as the seconds per
  // image.
  object.imageTimes[0] = object.imageTimes[1] = dialog.secondsPerImage;
  // Until both ends are chosen the group has no files (and no folder to look in).
  if (dialog.firstFile.empty() || dialog.lastFile.empty()) {
    // Clears every slot, so files left over from an earlier group or from the boxes do not play.
    std::fill(object.imageFiles.begin(), object.imageFiles.end(), std::string());
    object.imageCount = 0;
    return 0;
  }
  collectNumberedGroup(object, installDirectory);
  // A repeated number takes no slot: count only the files that play, so
  // that the count shown and the totals match the movie.
  int placed = 0;
  while (placed < maxSequenceImages && !object.imageFiles[placed].empty()) ++placed;
  // Files that share a number are counted in imageCount but take no slot. For example, a count of
  // 7 with 5 filled slots gives 2 repeats and leaves the count at 5.
  const int repeats = object.imageCount - placed;
  object.imageCount = placed;
  return repeats;
}

void writeBoxes(ObjectRecord& object, const AnimationDialog& dialog) {
  object.sequenceSource = 0;
  object.imageCount = 0;
  // Counts only the filled boxes. With boxes 0, 1 and 3 filled and box 2 empty, imageCount is 3.
  for (int i = 0; i < animationImageBoxes; ++i) {
    object.imageFiles[i] = dialog.imageFiles[i];
    object.imageTimes[i] = dialog.secondsPerImage;
    if (!dialog.imageFiles[i].empty()) ++object.imageCount;
  }
}

// Returns how many files of the group were left out for repeating a number.
int writeImages(ObjectRecord& object, const AnimationDialog& dialog,
                const std::filesystem::path& installDirectory) {
  int repeats = 0;
  // Any method other than selectGroup copies the boxes.
  if (dialog.selectionMethod == selectGroup) {
    repeats = writeGroup(object, dialog, installDirectory);
  } else {
    writeBoxes(object, dialog);
  }
  object.imageType = dialog.imageType;
  // The record stores 1 only for loopsCounted; readImages turns 0 into continuous and any other
  // value into counted.
  object.loopsLimited = dialog.loopsMode == loopsCounted ? 1 : 0;
  object.loopCount = dialog.loops;
  // Reset to 0 on every write, although addSequence creates the object with 1.
  object.bounceLoops = 0;
  return repeats;
}

void writeRotate(Model& model, const AnimationDialog& dialog, float effectSpan) {
  forEachNamed(model.effects(), AnimationName::rotate, [&](EffectRecord& rotate) {
    rotate.effectKind = EffectKind::rotate;
    for (TrackIndex track : {trackRotateA, trackRotateB}) {
      // The revolutions are stored as degrees in both tracks. For example, 3 revolutions give
      // 1080; readEffects divides by 360 and rounds up.
      rotate.tracks[track].value2 = static_cast<float>(dialog.revolutions) * 360.0f;
      rotate.tracks[track].time3 = effectSpan;
    }
    rotate.active = dialog.rotateOn ? 1 : 0;
    rotate.rotateAxis = rotateAxisCode(dialog.rotationAxis);
    setDesignSize(rotate, model);
  });
  // Each effect event starts after the wait; readEffects reads the wait back from this rotate
  // event.
  writeEventStart(model, AnimationName::rotateEvent, dialog.wait);
}

void writeScale(Model& model, const AnimationDialog& dialog, float effectSpan) {
  const bool reverse = dialog.scalePattern == patternForwardReverse;
  forEachNamed(model.effects(), AnimationName::scale, [&](EffectRecord& scale) {
    scale.effectKind = EffectKind::scale;
    scale.tracks[trackScaleX].value1 = static_cast<float>(dialog.scaleStartX);
    scale.tracks[trackScaleX].value2 = dialog.scaleEndX;
    scale.tracks[trackScaleY].value1 = static_cast<float>(dialog.scaleStartY);
    scale.tracks[trackScaleY].value2 = dialog.scaleEndY;
    setDesignSize(scale, model);
    scale.active = dialog.scaleOn ? 1 : 0;
    // Forward-Reverse plays two half passes. With an effect of 2 s at 10 fps, effectSpan is 1.9,
    // each track's time3 is 0.95 and the duration is 1.0.
    scale.repeatCount = reverse ? 2 : 1;
    for (TrackIndex track : {trackScaleX, trackScaleY})
      scale.tracks[track].time3 = reverse ? effectSpan / 2 : effectSpan;
    scale.duration = reverse ? dialog.effect / 2 : dialog.effect;
  });
  writeEventStart(model, AnimationName::scaleEvent, dialog.wait);
}

void writeOpacity(Model& model, const AnimationDialog& dialog, float effectSpan) {
  const bool reverse = dialog.opacityPattern == patternForwardReverse;
  forEachNamed(model.effects(), AnimationName::opacity, [&](EffectRecord& opacity) {
    opacity.effectKind = EffectKind::opacity;
    opacity.tracks[trackOpacity].value1 = static_cast<float>(dialog.opacityStart);
    opacity.tracks[trackOpacity].value2 = static_cast<float>(dialog.opacityEnd);
    setDesignSize(opacity, model);
    opacity.active = dialog.opacityOn ? 1 : 0;
    opacity.repeatCount = reverse ? 2 : 1;
    // The chained assignment gives time3 and duration the same value, either half of effectSpan or
    // all of it.
    opacity.tracks[trackOpacity].time3 = opacity.duration = reverse ? effectSpan / 2 : effectSpan;
  });
  writeEventStart(model, AnimationName::opacityEvent, dialog.wait);
}

void writeHide(Model& model, const AnimationDialog& dialog, float sceneDuration) {
  forEachNamed(model.effects(), AnimationName::hide, [&](EffectRecord& hide) {
    // The hide effect is on only when a cleared time is set.
    hide.active = dialog.cleared > 0 ? 1 : 0;
    hide.duration = sceneDuration;
  });
  // The hide event starts at the scene's end minus the cleared time. For example, wait 1, effect
  // 2, hold 0.5 and cleared 0.5 make a 4 s scene, and hide starts at 3.5.
  writeEventStart(model, AnimationName::hideEvent, sceneDuration - dialog.cleared);
}

void writePath(Model& model, const AnimationDialog& dialog, float effectSpan) {
  const bool reverse = dialog.pathPattern == patternForwardReverse;
  forEachNamed(model.effects(), AnimationName::path, [&](EffectRecord& path) {
    setDesignSize(path, model);
    path.active = dialog.pathOn ? 1 : 0;
    path.effectKind = pathEffectKind(dialog.pathType);
    path.repeatCount = reverse ? 2 : 1;
    // effectOfPath inverts this on read. Forward adds one frame back to effectSpan, and
    // Forward-Reverse doubles the half duration.
    path.duration = reverse ? dialog.effect / 2 : effectSpan;
    // All three path points get the same segment time.
    for (int i = 0; i < 3; ++i) path.points[i].time = reverse ? effectSpan / 2 : effectSpan;
  });
  writeEventStart(model, AnimationName::pathEvent, dialog.wait);
}

void writeLink(Model& model, const AnimationDialog& dialog, float sceneDuration) {
  const int on = dialog.linkOn ? 1 : 0;
  forEachNamed(model.objects(), AnimationName::link, [&](ObjectRecord& link) {
    link.active = on;
    // Both button actions take the same URL and target window.
    for (int a = 0; a < 2; ++a) {
      link.buttonActions[a].url = dialog.url;
      link.buttonActions[a].targetWindow = dialog.targetWindow;
    }
    // The link button covers the whole movie at its new size.
    link.objectWidth() = link.designWidth = model.currentMovieWidth;
    link.objectHeight() = link.designHeight = model.currentMovieHeight;
  });
  forEachNamed(model.effects(), AnimationName::linkPath, [&](EffectRecord& path) {
    path.active = on;
    setDesignSize(path, model);
    // The path lasts the whole scene, so the button stays clickable from start to end.
    path.duration = path.points[0].time = sceneDuration;
    // Centres the link path. For example, 320×240 gives (160, 120).
    path.points[0].x = static_cast<float>(dialog.width) / 2.0f;
    path.points[0].y = static_cast<float>(dialog.height) / 2.0f;
  });
  forEachNamed(model.actions(), AnimationName::linkAction, [&](ActionRecord& action) {
    action.url = dialog.url;
    action.targetWindow = dialog.targetWindow;
  });
}

// The effect duration a path record stands for: one pass plus the last frame
// for "Forward", two half passes for "Forward/Reverse" (written as effect / 2).
float effectOfPath(const EffectRecord& path, int frameRate) {
  // For example, a duration of 1.9 at 10 fps gives 2.0, and a repeat count of 2 with a duration of
  // 1.0 also gives 2.0.
  if (path.repeatCount == 1) return path.duration + secondsPerFrame(frameRate);
  return static_cast<float>(path.repeatCount) * path.duration;
}

void readImages(const ObjectRecord& object, AnimationDialog& dialog) {
  if (object.sequenceSource != 0) {
    dialog.selectionMethod = selectGroup;
    dialog.firstFile = object.firstImageFile;
    dialog.lastFile = object.lastImageFile;
    // In group mode the found count comes from the record; the one-by-one boxes are left
    // untouched.
    dialog.imagesFound = object.imageCount;
  } else {
    dialog.selectionMethod = selectOneByOne;
    for (int i = 0; i < animationImageBoxes; ++i) dialog.imageFiles[i] = object.imageFiles[i];
  }
  dialog.secondsPerImage = object.imageTimes[0];
  dialog.loops = object.loopCount;
  dialog.loopsMode = object.loopsLimited == 0 ? loopsContinuous : loopsCounted;
}

void readEffects(const Model& model, AnimationDialog& dialog) {
  if (const EffectRecord* rotate = model.findEffect(AnimationName::rotate)) {
    // Rounds up. For example, 1080 gives 3, and a value such as 400 gives 2.
    dialog.revolutions =
        static_cast<int>(std::ceil(rotate->tracks[trackRotateA].value2 / 360.0f));
    dialog.rotateOn = rotate->active == 1;
    dialog.rotationAxis = axisOfRotateCode(rotate->rotateAxis);
  }
  if (const EventRecord* event = model.findEvent(AnimationName::rotateEvent))
    dialog.wait = event->startTime;
  if (const EffectRecord* scale = model.findEffect(AnimationName::scale)) {
    dialog.scaleStartX = static_cast<int>(scale->tracks[trackScaleX].value1);
    dialog.scaleStartY = static_cast<int>(scale->tracks[trackScaleY].value1);
    dialog.scaleEndX = scale->tracks[trackScaleX].value2;
    dialog.scaleEndY = scale->tracks[trackScaleY].value2;
    dialog.scaleOn = scale->active == 1;
    dialog.scalePattern = patternOf(scale->repeatCount);
  }
  if (const EffectRecord* opacity = model.findEffect(AnimationName::opacity)) {
    dialog.opacityStart = static_cast<int>(opacity->tracks[trackOpacity].value1);
    dialog.opacityEnd = static_cast<int>(opacity->tracks[trackOpacity].value2);
    dialog.opacityOn = opacity->active == 1;
    dialog.opacityPattern = patternOf(opacity->repeatCount);
  }
  if (const EffectRecord* path = model.findEffect(AnimationName::path)) {
    dialog.pathOn = true;
    dialog.pathType = pathKindOfEffect(path->effectKind);
    dialog.pathPattern = patternOf(path->repeatCount);
    // Relies on dialog.frameRate, which animationModelToDialog reads from the movie record before
    // calling this function.
    dialog.effect = effectOfPath(*path, dialog.frameRate);
  }
}

void readLinkAndScene(const Model& model, AnimationDialog& dialog) {
  if (const ObjectRecord* link = model.findObject(AnimationName::link)) {
    dialog.linkOn = link->active == 1;
    dialog.url = link->buttonActions[0].url;
    dialog.targetWindow = link->buttonActions[0].targetWindow;
  }
  // Without the scene, the background, cleared and hold fields keep their previous values.
  const SceneRecord* scene = model.findScene(AnimationName::scene);
  if (scene == nullptr) return;
  dialog.background = {scene->backgroundRed, scene->backgroundGreen, scene->backgroundBlue};
  if (const EventRecord* hideEvent = model.findEvent(AnimationName::hideEvent))
    dialog.cleared = scene->duration - hideEvent->startTime;
  // Hold is the remainder of the scene duration. It relies on the effect and wait that readEffects
  // has already read, so readEffects must run first.
  dialog.hold = scene->duration - dialog.effect - dialog.wait - dialog.cleared;
}

}  // namespace

// A rate of 0 or a negative rate counts as 1, which gives 1 s per frame and avoids dividing by
// zero. A rate of 10 gives 0.1.
float secondsPerFrame(int frameRate) { return 1.0f / static_cast<float>(frameRate < 1 ? 1 : frameRate); }

int animationImageCount(const Model& model) {
  const ObjectRecord* object = model.findObject(AnimationName::object);
  return object != nullptr ? object->imageCount : 0;
}

void updateAnimationDurations(const Model& model, AnimationDialog& dialog) {
  dialog.totalAnimation = dialog.hold + dialog.effect + dialog.wait + dialog.cleared;
  // For example, 5 images at 0.5 s with 3 counted loops give 7.5 s; a continuous sequence counts
  // one loop.
  dialog.totalSequence = static_cast<float>(animationImageCount(model)) * dialog.secondsPerImage;
  if (dialog.loopsMode == loopsCounted) dialog.totalSequence *= static_cast<float>(dialog.loops);
}

int animationDialogToModel(Model& model, AnimationDialog& dialog,
                           const std::filesystem::path& installDirectory) {
  // Restoring first ensures that the named records exist before they are written.
  restoreAnimationMovie(model, dialog);
  // Must come before the writers, because setDesignSize, the scene and writeLink read this size.
  model.currentMovieWidth = dialog.width;
  model.currentMovieHeight = dialog.height;
  forEachNamed(model.movies(), AnimationName::movie, [&](MovieRecord& movie) {
    movie.width = movie.htmlWidth = dialog.width;
    movie.height = movie.htmlHeight = dialog.height;
    movie.frameRate = dialog.frameRate;
  });

  const float sceneDuration = dialog.wait + dialog.effect + dialog.hold + dialog.cleared;
  forEachNamed(model.scenes(), AnimationName::scene, [&](SceneRecord& scene) {
    scene.backgroundRed = dialog.background.red;
    scene.backgroundGreen = dialog.background.green;
    scene.backgroundBlue = dialog.background.blue;
    scene.duration = sceneDuration;
    scene.backgroundKind = 0;
    scene.transitionKind = 0;
    scene.isAttached = 0;
    scene.isOverlay = 0;
    scene.designWidth = model.currentMovieWidth;
    scene.designHeight = model.currentMovieHeight;
  });

  // If several objects share the name, the repeats of the last one are returned.
  int repeats = 0;
  forEachNamed(model.objects(), AnimationName::object, [&](ObjectRecord& object) {
    repeats = writeImages(object, dialog, installDirectory);
    object.designWidth = model.currentMovieWidth;
    object.designHeight = model.currentMovieHeight;
  });

  // One frame shorter than the effect. For example, 2.0 s at 10 fps gives 1.9.
  const float effectSpan = dialog.effect - secondsPerFrame(dialog.frameRate);
  writeRotate(model, dialog, effectSpan);
  writeScale(model, dialog, effectSpan);
  writeOpacity(model, dialog, effectSpan);
  writeHide(model, dialog, sceneDuration);
  writePath(model, dialog, effectSpan);
  writeLink(model, dialog, sceneDuration);
  // Runs after the object is written, because the sequence total reads the image count from the
  // model.
  updateAnimationDurations(model, dialog);
  return repeats;
}

void animationModelToDialog(Model& model, AnimationDialog& dialog) {
  // The movie is read first so that effectOfPath uses this movie's frame rate.
  if (const MovieRecord* movie = model.findMovie(AnimationName::movie)) {
    dialog.width = movie->width;
    dialog.height = movie->height;
    dialog.frameRate = movie->frameRate;
    model.currentMovieWidth = movie->width;
    model.currentMovieHeight = movie->height;
  }
  if (const ObjectRecord* object = model.findObject(AnimationName::object))
    readImages(*object, dialog);
  readEffects(model, dialog);
  readLinkAndScene(model, dialog);
  updateAnimationDurations(model, dialog);
}

}  // namespace vimbel
