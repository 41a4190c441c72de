/*
 * Decides which editor opens a movie file: first by the name of its movie record, then by its
 * extension. loadEditorMovie reads the bytes and refuses files over the record limits, damaged
 * files when asked, and files with no movie. The movie's name is learned by parsing into a
 * throwaway probe Model, so every refusal leaves the caller's model untouched. Only then is the
 * caller's model cleared, loaded and readied the way the editor's Open does.
 */
#include "files/EditorMovieFile.h"

#include "files/MovieFile.h"
#include "files/MovieFileDialogs.h"
#include "files/MovieFileLimits.h"
#include "files/RecordTags.h"
#include "files/Relink.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "model/Names.h"
#include "model/PictureTypeOfExtension.h"
#include "platform/PathText.h"
#include "platform/Ui.h"

namespace vimbel {

namespace {

// The kinds are searched in this order, and the first match wins.
constexpr int editorKinds[] = {EditorKind::animation, EditorKind::banner, EditorKind::text};

// The Animation editor keeps an image sequence's type in its dialog, not in
// the movie file, and sets it from the first file whenever a movie is opened.
void readyAnimationObjects(Model& model) {
  for (ObjectRecord& object : model.objects()) {
    if (!sameName(object.name, "Animation Vimbel Object")) continue;
    // With a sequence source the first image file decides, otherwise the first listed image. The
    // type changes only when pictureTypeOfExtension gives a nonzero type.
    const std::string& first = object.sequenceSource != 0 ? object.firstImageFile : object.imageFiles[0];
    if (const int type = pictureTypeOfExtension(extensionPart(first))) object.imageType = type;
  }
}

// As the editor's Open does.
MovieRecord* readyForEditor(MovieRecord& movie, const std::string& path, int editorKind, Model& model) {
  movie.filePath = path;
  movie.includeInactive = 0;
  // The settings are fitted against the model's current width and height before those are
  // overwritten with the movie's own below.
  fitStoredSettingsToSize(movie, model.currentMovieWidth, model.currentMovieHeight);
  movie.name = editorMovieName(editorKind);
  movie.htmlWidth = movie.width;
  movie.htmlHeight = movie.height;
  model.currentMovieName = movie.name;
  model.currentMovieWidth = movie.width;
  model.currentMovieHeight = movie.height;
  relinkModel(model);
  if (editorKind == EditorKind::animation) readyAnimationObjects(model);
  return &movie;
}

// The kind the file is opened as, from the name of the movie it holds; told
// through ui when it differs from the extension's or cannot be told.
std::optional<int> editorKindOfFile(const std::string& path, const std::string& movieName, Ui& ui) {
  const std::optional<int> byExtension = editorKindOfExtension(path);
  const std::optional<int> byContent = editorKindOfMovieName(movieName);
  // With no kind named by the content, the extension decides, and the error is shown only when it
  // cannot decide either.
  if (!byContent) {
    if (!byExtension)
      ui.error("The movie file " + path + " holds no Animation, Banner or Text movie, so no editor opens it.");
    return byExtension;
  }
  // A notice appears only when both kinds exist and differ. For example, a Banner movie saved as
  // .tv1 is opened as Banner with "holds a Banner movie"; a .tvr file with a named movie gives no
  // notice.
  if (byExtension && byExtension != byContent) {
    ui.notice("The movie file " + path + " holds " + (*byContent == EditorKind::animation ? "an " : "a ") +
              editorName(*byContent) + " movie: it is opened as one.");
  }
  return byContent;
}

}  // namespace

bool isMovieFileName(const std::string& path) {
  // .tvr counts as a movie file, though editorKindOfExtension gives it no kind.
  return editorKindOfExtension(path) || sameName(extensionPart(path), "tvr");
}

std::optional<int> editorKindOfExtension(const std::string& path) {
  const std::string extension = extensionPart(path);
  for (const int kind : editorKinds)
    if (sameName(extension, movieFileExtension(kind))) return kind;
  return std::nullopt;
}

std::optional<int> editorKindOfMovieName(const std::string& movieName) {
  for (const int kind : editorKinds)
    if (sameName(movieName, editorMovieName(kind))) return kind;
  return std::nullopt;
}

std::string editorName(int editorKind) {
  if (editorKind == EditorKind::animation) return "Animation";
  if (editorKind == EditorKind::banner) return "Banner";
  // Any kind other than animation or banner is named Text.
  return "Text";
}

std::string editorMovieName(int editorKind) { return editorName(editorKind) + " Vimbel Movie"; }

std::optional<int> editorKindOfMovieFile(const std::string& path) {
  const std::optional<std::string> bytes = readMovieFileBytes(path);
  Model probe;
  // The file is parsed into a throwaway model, so the probe never changes any model the caller
  // holds.
  const MovieRecord* stored = bytes ? readMovieRecords(*bytes, probe) : nullptr;
  if (stored == nullptr) return std::nullopt;
  if (const auto byContent = editorKindOfMovieName(stored->name)) return byContent;
  return editorKindOfExtension(path);
}

EditorMovie loadEditorMovie(const std::string& path, DamagedMovieFile damaged, Model& model,
                            RandomSource& random, Ui& ui) {
  const std::optional<std::string> bytes = readMovieFileBytes(path);
  if (!bytes) {
    ui.error("The movie file " + path + " could not be read.");
    return {};
  }
  // Files over the record limits are refused before damage is checked, whatever damaged asks.
  if (const auto kind = recordKindOverLimit(*bytes)) {
    ui.error(tooManyRecordsText(path, *kind));
    return {};
  }
  EditorMovie loaded;
  loaded.damage = findMovieFileDamage(*bytes);
  // With keepWhatCanBeRead the damage is only remembered here and is told as a notice after the
  // kind is settled.
  if (loaded.damage && damaged == DamagedMovieFile::refuse) {
    ui.error(movieFileDamageText(path, *loaded.damage));
    return {};
  }
  Model probe;
  const MovieRecord* stored = readMovieRecords(*bytes, probe);
  if (stored == nullptr) {
    ui.error("The file " + path + " holds no movie: it is damaged or not a movie file.");
    return {};
  }
  const std::optional<int> editorKind = editorKindOfFile(path, stored->name, ui);
  // Everything above returns before model.clear, so each refusal leaves the caller's model as it
  // was.
  if (!editorKind) return {};
  if (loaded.damage) ui.notice(damagedMovieOpenedText(path, *loaded.damage));
  model.clear();
  MovieRecord* movie = loadMovieBytes(*bytes, model, random);
  loaded.editorKind = *editorKind;
  loaded.movie = readyForEditor(*movie, path, *editorKind, model);
  return loaded;
}

}  // namespace vimbel
