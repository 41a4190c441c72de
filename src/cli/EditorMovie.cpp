#include "cli/EditorMovie.h"

#include "files/MovieFile.h"
#include "files/Relink.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "model/Names.h"
#include "platform/Ui.h"

namespace vimbel::cli {

namespace {

std::string extensionOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t separator = path.rfind('/');
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return "";
  return path.substr(dot + 1);
}

// The image type the Animation editor gives an image sequence from the
// extension of its first file; 0 for an extension it does not know.
int imageTypeOfExtension(const std::string& extension) {
  const std::pair<const char*, int> types[] = {{"JPG", 1}, {"WMF", 2}, {"ZUA", 3}, {"GIF", 4}};
  for (const auto& [name, type] : types)
    if (sameName(extension, name)) return type;
  return 0;
}

// The Animation editor keeps an image sequence's type in its dialog, not in
// the movie file, and sets it from the first file whenever a movie is opened.
void readyAnimationObjects(Model& model) {
  for (ObjectRecord& object : model.objects()) {
    if (!sameName(object.name, "Animation Vimbel Object")) continue;
    const std::string& first = object.sequenceSource != 0 ? object.firstImageFile : object.imageFiles[0];
    if (const int type = imageTypeOfExtension(extensionOf(first))) object.imageType = type;
  }
}

}  // namespace

std::optional<int> editorKindOfMovieFile(const std::string& path) {
  const std::string extension = extensionOf(path);
  if (sameName(extension, "tv1")) return EditorKind::animation;
  if (sameName(extension, "tv2")) return EditorKind::banner;
  if (sameName(extension, "tv3") || sameName(extension, "tvr")) return EditorKind::text;
  return std::nullopt;
}

std::string editorMovieName(int editorKind) {
  if (editorKind == EditorKind::animation) return "Animation Vimbel Movie";
  if (editorKind == EditorKind::banner) return "Banner Vimbel Movie";
  return "Text Vimbel Movie";
}

MovieRecord* loadEditorMovie(const std::string& path, int editorKind, Model& model,
                             RandomSource& random, Ui& ui) {
  const std::optional<std::string> bytes = readMovieFileBytes(path);
  if (!bytes) {
    ui.error("The movie file " + path + " could not be read.");
    return nullptr;
  }
  model.clear();
  MovieRecord* movie = loadMovieBytes(*bytes, model, random);
  if (movie == nullptr) {
    ui.error("The file " + path + " holds no movie: it is damaged or not a movie file.");
    return nullptr;
  }
  // As the editor's Open does.
  movie->filePath = path;
  movie->includeInactive = 0;
  fitStoredSettingsToSize(*movie, model.currentMovieWidth, model.currentMovieHeight);
  movie->name = editorMovieName(editorKind);
  movie->htmlWidth = movie->width;
  movie->htmlHeight = movie->height;
  model.currentMovieName = movie->name;
  model.currentMovieWidth = movie->width;
  model.currentMovieHeight = movie->height;
  relinkModel(model);
  if (editorKind == EditorKind::animation) readyAnimationObjects(model);
  return movie;
}

}  // namespace vimbel::cli
