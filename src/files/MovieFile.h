#pragma once
// Movie files: the whole model as tagged records. A file holds the movie
// record, then each scene in list order followed by its objects (each with its
// effects, each effect with its events) and then the scene's actions. The same
// contents serve the three editors' file types and the autosave file.

#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel {

// The bytes of a movie file for the movie and the model's other records.
// Writing refreshes each object's hasClones and pieceCount.
std::string movieFileBytes(Model& model, const MovieRecord& movie);

// Writes the movie file beside the path and renames it over the path once it
// is complete; false (and the old file untouched) when that failed.
[[nodiscard]] bool writeMovieFile(Model& model, const MovieRecord& movie, const std::string& path);

// Reads the records of a movie file into the model, one pass per record kind
// (movie, scene, object, effect, event, action), and returns the movie record
// read last, or null when the file holds none.
[[nodiscard]] MovieRecord* loadMovieBytes(std::string_view bytes, Model& model, RandomSource& random);

// The same from a file; null also when the file cannot be read.
[[nodiscard]] MovieRecord* loadMovieFile(const std::string& path, Model& model, RandomSource& random);

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readMovieFileBytes(const std::string& path);

// Brings the stored editor settings within reach of a movie of width x height.
void fitStoredSettingsToSize(MovieRecord& movie, int width, int height);

// Writes the model's movie to preview.tvr in the install directory, as the
// compile does before each preview when autosave is on. False when the model
// has no movie or the file could not be written (nobody is told).
[[nodiscard]] bool autosaveModel(Model& model, const std::string& installDirectory);

}  // namespace vimbel
