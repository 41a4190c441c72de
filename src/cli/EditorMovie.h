#pragma once
// A movie file loaded for the command-line program as the editor of its kind
// opens it and makes it ready before a compile, so that a publish from the
// command line writes what the editor would.

#include <optional>
#include <string>

namespace vimbel {
class Model;
class MovieRecord;
class RandomSource;
class Ui;
}  // namespace vimbel

namespace vimbel::cli {

// The editor kind of a movie file from its extension (letter case ignored):
// .tv1 Animation, .tv2 Banner, .tv3 and the autosave file's .tvr Text.
std::optional<int> editorKindOfMovieFile(const std::string& path);

// The name of the movie record the editor of that kind works on.
std::string editorMovieName(int editorKind);

// Replaces the model with the movie file; the movie, renamed for its editor.
// Null, with the reason told through ui, when the file cannot be read or
// holds no movie.
MovieRecord* loadEditorMovie(const std::string& path, int editorKind, Model& model,
                             RandomSource& random, Ui& ui);

}  // namespace vimbel::cli
