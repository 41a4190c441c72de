/*
 * Builds the records every editor's default movie starts from. createEditorMovie makes the movie,
 * sets its HTML size equal to its size and copies its name, size and frame rate into the model's
 * current-movie fields. addEffectEvent copies the effect's movie, scene and name into a new event
 * and counts it on the effect, and addStartEvent adds a fixed trigger, flag and zero start time on
 * top of that.
 */
#include "editors/EditorRecords.h"

namespace vimbel {

MovieRecord& createEditorMovie(Model& model, const std::string& name, int width, int height, int frameRate) {
  MovieRecord& movie = *model.createMovie(name);
  movie.width = movie.htmlWidth = width;
  movie.height = movie.htmlHeight = height;
  movie.frameRate = frameRate;
  movie.movieSetting1 = 1;
  movie.hasOverlayScene = 0;
  movie.overlaySceneName.clear();
  movie.overlayScene = nullptr;
  model.currentMovieName = movie.name;
  model.currentMovieWidth = width;
  model.currentMovieHeight = height;
  model.currentMovieFrameRate = frameRate;
  return movie;
}

EventRecord& addEffectEvent(Model& model, EffectRecord& effect, const std::string& name) {
  EventRecord& event = *model.createEvent(name);
  event.effectName = effect.name;
  event.movieName = effect.movieName;
  event.sceneName = effect.sceneName;
  event.scene = effect.scene;
  ++effect.eventCount;
  return event;
}

EventRecord& addStartEvent(Model& model, EffectRecord& effect, const std::string& name) {
  EventRecord& event = addEffectEvent(model, effect, name);
  event.trigger = 2;
  event.eventFlag = 1;
  event.startTime = 0.0f;
  return event;
}

}  // namespace vimbel
