#include "compiler/Timeline.h"

#include "compiler/Truncate.h"

namespace vimbel {

namespace {

constexpr int running = 2;

}  // namespace

bool isNormalScene(const SceneRecord& scene) {
  return scene.isAttached == 0 && scene.isOverlay == 0;
}

void setOutputWindow(CompileContext& context) {
  MovieRecord& movie = *context.movie;
  const int rate = context.frameRate();
  if (movie.wholeMovie == 1) {
    movie.firstShownFrame = 0;
    movie.lastShownFrame = secondsToFrames(rate, movie.totalSeconds);
  } else {
    movie.firstShownFrame = secondsToFrames(rate, movie.previewStart);
    movie.lastShownFrame = secondsToFrames(rate, movie.previewStart + movie.previewLength);
  }
}

void timeSceneOnClock(CompileContext& context, SceneRecord& scene) {
  MovieRecord& movie = *context.movie;
  const int rate = context.frameRate();
  movie.timeCursor += scene.transitionTime;
  scene.startTime = movie.timeCursor;
  scene.endTime = scene.startTime + scene.duration;
  scene.startFrame = secondsToFrames(rate, scene.startTime);
  scene.endFrame = secondsToFrames(rate, scene.endTime);
}

void layOutTimeline(CompileContext& context) {
  MovieRecord& movie = *context.movie;
  for (SceneEntry& entry : context.index.scenes()) {
    SceneRecord& scene = *entry.scene;
    if (isNormalScene(scene)) {
      timeSceneOnClock(context, scene);
      movie.timeCursor += scene.duration;
    }
    scene.objectCount += static_cast<int>(entry.objects.size());
    if (scene.isOverlay == 1 && context.takesPart(scene.active)) scene.state = running;
  }
  movie.totalSeconds = movie.timeCursor;
  movie.totalFrames = secondsToFrames(context.frameRate(), movie.totalSeconds);
}

}  // namespace vimbel
