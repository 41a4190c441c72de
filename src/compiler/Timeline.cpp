/*
 * Turns the scene and movie records' seconds into frames. layOutTimeline moves run.timeCursor over
 * each normal scene's transition and body and stores the movie totals, which setOutputWindow reads
 * when the whole movie is shown.
 */
#include "compiler/Timeline.h"

#include "compiler/Truncate.h"
#include "model/FileValueBounds.h"

namespace vimbel {

namespace {

constexpr int running = 2;

}  // namespace

bool isNormalScene(const SceneRecord& scene) {
  return scene.isAttached == 0 && scene.isOverlay == 0;
}

void setOutputWindow(CompileContext& context) {
  const MovieRecord& movie = *context.movie;
  MovieRun& run = context.run;
  const int rate = context.frameRate();
  if (movie.wholeMovie == 1) {
    run.firstShownFrame = 0;
    run.lastShownFrame = secondsToFrames(rate, run.totalSeconds);
  } else {
    run.firstShownFrame = secondsToFrames(rate, movie.previewStart);
    run.lastShownFrame = secondsToFrames(rate, movie.previewStart + movie.previewLength);
  }
}

void timeSceneOnClock(CompileContext& context, SceneEntry& entry) {
  const SceneRecord& scene = *entry.scene;
  MovieRun& run = context.run;
  const int rate = context.frameRate();
  run.timeCursor += transitionSeconds(scene);
  entry.startTime = run.timeCursor;
  entry.endTime = entry.startTime + sceneSeconds(scene);
  // At 20 frames per second, with the clock at 10 s, a 1 s transition and a 4 s scene, the scene
  // runs from frame 220 to frame 300.
  entry.startFrame = secondsToFrames(rate, entry.startTime);
  entry.endFrame = secondsToFrames(rate, entry.endTime);
}

void layOutTimeline(CompileContext& context) {
  MovieRun& run = context.run;
  for (SceneEntry& entry : context.index.scenes()) {
    const SceneRecord& scene = *entry.scene;
    if (isNormalScene(scene)) {
      timeSceneOnClock(context, entry);
      // timeSceneOnClock leaves the clock at the scene's start, so the scene's body is added here.
      run.timeCursor += sceneSeconds(scene);
    }
    // Overlay scenes take no clock time; one that takes part is marked running.
    if (scene.isOverlay == 1 && context.takesPart(scene.active)) entry.state = running;
  }
  run.totalSeconds = run.timeCursor;
  run.totalFrames = secondsToFrames(context.frameRate(), run.totalSeconds);
}

}  // namespace vimbel
