/*
 * Builds the paths of the movies that come with the program, under Resources/Tavro Movies of the
 * install directory. A given path is recognised as one of them by comparing normalised absolute
 * paths, letter case aside. Loading one clears the model, reads the file, renames the movie, fits
 * its stored settings to the current size and relinks the model.
 */
#include "files/BuiltInMovies.h"

#include <algorithm>
#include <filesystem>

#include "files/MovieFile.h"
#include "files/Relink.h"
#include "model/Names.h"

namespace vimbel {

namespace {

// The absolute form of a path, so that a relative one that names a built-in
// movie from the current folder is recognised too.
std::string normalPath(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  // When absolute fails, the path as given is used. It is still normalised lexically, e.g.
  // "a/./b/../c.tv1" becomes "a/c.tv1".
  return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace

std::string builtInMoviePath(const std::string& installDirectory, std::string_view fileName) {
  return (std::filesystem::path(installDirectory) / "Resources" / "Tavro Movies" / fileName)
      .string();
}

bool isBuiltInMoviePath(const std::string& installDirectory, const std::string& path) {
  // An empty path never matches and the filesystem is not asked.
  if (path.empty()) return false;
  const std::string wanted = normalPath(path);
  return std::any_of(builtInMovieFiles.begin(), builtInMovieFiles.end(), [&](auto fileName) {
    return sameName(normalPath(builtInMoviePath(installDirectory, fileName)), wanted);
  });
}

MovieRecord* loadBuiltInMovie(const std::string& fileName, const std::string& movieName,
                              const std::string& installDirectory, Model& model, Ui& ui,
                              RandomSource& random) {
  // The model is marked modified and cleared before the read, so an unreadable file leaves an
  // empty model that still counts as modified.
  model.movieModified = true;
  model.clear();
  const auto bytes = readMovieFileBytes(builtInMoviePath(installDirectory, fileName));
  if (!bytes) {
    ui.notice("Could not find file,");
    return nullptr;
  }
  MovieRecord* movie = loadMovieBytes(*bytes, model, random);
  if (movie != nullptr) {
    movie->name = movieName;
    fitStoredSettingsToSize(*movie, model.currentMovieWidth, model.currentMovieHeight);
  }
  // Relinking runs even when loadMovieBytes gives no movie.
  relinkModel(model);
  return movie;
}

}  // namespace vimbel
