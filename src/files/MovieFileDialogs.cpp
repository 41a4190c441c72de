/*
 * Runs the Open and Save flows between the Ui dialogs and the movie-file reader and writer.
 * Opening refuses a file before it touches the model: a wrong extension, unreadable bytes, no
 * movie record in a throwaway probe model, or too many records of one kind. Only after those
 * checks is the model cleared and loaded, with a warning if the bytes are damaged. Saving asks for
 * a path only when forced or when the current path is a built-in movie, refuses built-in paths in
 * a loop, and restores the previous filePath if the write fails.
 */
#include "files/MovieFileDialogs.h"

#include <filesystem>
#include <optional>

#include "files/BuiltInMovies.h"
#include "files/MovieFile.h"
#include "files/MovieFileDamage.h"
#include "files/MovieFileLimits.h"
#include "files/RecordTags.h"
#include "model/Names.h"
#include "platform/PathText.h"

namespace vimbel {

namespace {

struct MovieFileType {
  const char* extension;
  const char* filterText;
};

constexpr MovieFileType movieFileTypes[] = {
    {"tv1", "Tavro Animation Vimbel Movie (.tv1) Files"},
    {"tv2", "Tavro Banner Vimbel Movie (.tv2) Files"},
    {"tv3", "Tavro Text Vimbel Movie (.tv3) Files"},
};

// Any kind outside 0..2 falls back to 0, so kind 5 gets tv1.
const MovieFileType& movieFileType(int editorKind) {
  return movieFileTypes[editorKind >= 0 && editorKind <= 2 ? editorKind : 0];
}

// The folder of a path as the file dialogs take it ("/" for a file in the root).
std::string folderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

// The chosen path with the kind's own extension in place of any other.
std::string withKindExtension(const std::string& path, int editorKind) {
  return (std::filesystem::path(folderOf(path)) /
          (withoutExtension(fileNamePart(path)) + "." + movieFileExtension(editorKind)))
      .string();
}

// The Save As dialog until the user picks a path that is not a built-in
// movie (or cancels).
std::optional<std::string> askSavePath(int editorKind, Ui& ui, const std::string& installDirectory,
                                       const std::string& saveAsFolder) {
  for (;;) {
    const auto chosen = ui.saveFile(movieFileDialog(editorKind, saveAsFolder));
    if (!chosen) return std::nullopt;
    const std::string path = withKindExtension(*chosen, editorKind);
    // Both the path as chosen and the path with the kind's extension are checked, because
    // saveMovie writes to the latter. The chosen path is returned, and the caller adds the
    // extension.
    if (!isBuiltInMoviePath(installDirectory, *chosen) && !isBuiltInMoviePath(installDirectory, path))
      return *chosen;
    ui.notice("Cannot overwrite built-in movies.  Choose another file.");
  }
}

// A file to open: an existing, readable movie file of the kind, holding a movie.
std::optional<std::string> acceptedMovieBytes(const std::string& path, int editorKind) {
  if (!sameName(extensionPart(path), movieFileExtension(editorKind))) return std::nullopt;
  auto bytes = readMovieFileBytes(path);
  if (!bytes) return std::nullopt;
  // A throwaway model, so the check creates nothing in the caller's model and leaves its modified
  // flag alone.
  Model probe;
  if (readMovieRecords(*bytes, probe) == nullptr) return std::nullopt;
  return bytes;
}

}  // namespace

std::string movieFileExtension(int editorKind) { return movieFileType(editorKind).extension; }

FileDialogRequest movieFileDialog(int editorKind, const std::string& folder) {
  const MovieFileType& type = movieFileType(editorKind);
  FileDialogRequest request;
  request.title = "Select or enter a File";
  request.filters = {{type.filterText, std::string("*.") + type.extension},
                     {"All Files *.*", "*.*"}};
  request.defaultExtension = type.extension;
  request.initialFolder = folder;
  return request;
}

MovieRecord* openMovie(int editorKind, Model& model, Ui& ui, RandomSource& random,
                       std::string& openFolder) {
  const auto path = ui.openFile(movieFileDialog(editorKind, openFolder));
  if (!path) return nullptr;
  const auto bytes = acceptedMovieBytes(*path, editorKind);
  if (!bytes) {
    ui.notice("File doesn't exist or wrong file type");
    return nullptr;
  }
  // Checked before model.clear, so a refused file leaves the open movie as it was.
  if (const auto kind = recordKindOverLimit(*bytes)) {
    ui.notice(tooManyRecordsText(*path, *kind));
    return nullptr;
  }
  model.clear();
  openFolder = folderOf(*path);
  MovieRecord* movie = loadMovieBytes(*bytes, model, random);
  // The user keeps what could be read and can save it under a new name.
  if (const auto damage = findMovieFileDamage(*bytes)) ui.notice(damagedMovieOpenedText(*path, *damage));
  // Not null here: acceptedMovieBytes already found a movie record in these same bytes.
  movie->filePath = *path;
  movie->includeInactive = 0;
  fitStoredSettingsToSize(*movie, model.currentMovieWidth, model.currentMovieHeight);
  return movie;
}

bool saveMovie(MovieRecord* movie, bool forceDialog, int editorKind, Model& model, Ui& ui,
               const std::string& installDirectory, std::string& saveAsFolder) {
  if (movie == nullptr) {
    ui.notice("Nothing to Save");
    return false;
  }
  // Kept so that a failed write leaves filePath as it was before the call.
  const std::string previousPath = movie->filePath;
  // A built-in movie's path always goes through the dialog, and the dialog refuses built-in paths,
  // so saveMovie never writes over a built-in file.
  if (forceDialog || isBuiltInMoviePath(installDirectory, movie->filePath)) {
    const auto chosen = askSavePath(editorKind, ui, installDirectory, saveAsFolder);
    if (!chosen) return false;
    movie->filePath = withKindExtension(*chosen, editorKind);
    saveAsFolder = folderOf(*chosen);
  }
  if (!writeMovieFile(model, *movie, movie->filePath)) {
    ui.error("The movie could not be saved to " + movie->filePath +
             ".  The disk may be full or the folder may not be writable.  Any earlier file of "
             "that name is unchanged.");
    movie->filePath = previousPath;
    return false;
  }
  model.movieModified = false;
  return true;
}

}  // namespace vimbel
