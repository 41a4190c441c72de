/*
 * Turns the whole model into movie-file bytes and back. Writing nests records by name, matched
 * with sameName: each scene in list order, then the objects whose sceneName names it, each object
 * followed by the effects whose objectName names it, and each effect by the events whose
 * effectName names it, then the scene's actions. A record whose chain of owner names does not lead
 * to a scene is not written. Loading runs one reader per record kind over the same bytes, in a
 * fixed order, and saving and autosave both go through writeFileAtomically.
 */
#include "files/MovieFile.h"

#include <filesystem>

#include "files/RecordTags.h"
#include "model/Names.h"
#include "platform/AtomicFileWrite.h"
#include "platform/FileBytes.h"

namespace vimbel {

namespace {

void writeEffectWithEvents(Model& model, const EffectRecord& effect, TaggedOutput& file) {
  writeEffectRecord(effect, file);
  for (const EventRecord& event : model.events())
    if (sameName(event.effectName, effect.name)) writeEventRecord(event, file);
}

// Takes the object non-const because writeObjectRecord refreshes its hasClones and pieceCount from
// the model's clone effects.
void writeObjectWithEffects(Model& model, ObjectRecord& object, TaggedOutput& file) {
  writeObjectRecord(object, model, file);
  for (const EffectRecord& effect : model.effects())
    if (sameName(effect.objectName, object.name)) writeEffectWithEvents(model, effect, file);
}

void writeSceneWithContents(Model& model, const SceneRecord& scene, TaggedOutput& file) {
  writeSceneRecord(scene, file);
  for (ObjectRecord& object : model.objects())
    if (sameName(object.sceneName, scene.name)) writeObjectWithEffects(model, object, file);
  for (const ActionRecord& action : model.actions())
    if (sameName(action.sceneName, scene.name)) writeActionRecord(action, file);
}

}  // namespace

std::string movieFileBytes(Model& model, const MovieRecord& movie) {
  TaggedOutput file;
  writeMovieRecord(movie, model, file);
  for (const SceneRecord& scene : model.scenes()) writeSceneWithContents(model, scene, file);
  return file.bytes();
}

bool writeMovieFile(Model& model, const MovieRecord& movie, const std::string& path) {
  return writeFileAtomically(path, movieFileBytes(model, movie));
}

MovieRecord* loadMovieBytes(std::string_view bytes, Model& model, RandomSource& random) {
  MovieRecord* movie = readMovieRecords(bytes, model);
  readSceneRecords(bytes, model);  // needs the movie: it may name the overlay scene
  readObjectRecords(bytes, model);
  // Effects, events and actions draw on random for names that would clash; scenes and objects keep
  // the names they were read with.
  readEffectRecords(bytes, model, random);
  readEventRecords(bytes, model, random);
  readActionRecords(bytes, model, random);
  return movie;
}

std::optional<std::string> readMovieFileBytes(const std::string& path) { return readFileBytes(path); }

MovieRecord* loadMovieFile(const std::string& path, Model& model, RandomSource& random) {
  const auto bytes = readMovieFileBytes(path);
  return bytes ? loadMovieBytes(*bytes, model, random) : nullptr;
}

void fitStoredSettingsToSize(MovieRecord& movie, int width, int height) {
  // Doubled as long long so a large width cannot overflow int. Example: with width 640, a
  // movieSetting4 of 1300 exceeds 1280 and becomes 0.
  if (movie.movieSetting4 > 2LL * width) movie.movieSetting4 = 0;
  if (movie.movieSetting5 > 2LL * height) {
    movie.movieSetting5 = height;
    movie.movieSetting6 = 0.5f;
  }
}

bool autosaveModel(Model& model, const std::string& installDirectory) {
  const MovieRecord* movie = model.movie();
  if (movie == nullptr) return false;
  return writeMovieFile(model, *movie, (std::filesystem::path(installDirectory) / "preview.tvr").string());
}

}  // namespace vimbel
