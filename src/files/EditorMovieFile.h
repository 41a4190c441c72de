#pragma once
// Which editor a movie file belongs to, and loading it as that editor opens
// it, for every program that opens movie files (vimbel-cli, the editors).
//
// The file's content says which editor made it: each editor names its movie
// record "Animation Vimbel Movie", "Banner Vimbel Movie" or "Text Vimbel Movie".
// The extension (.tv1 Animation, .tv2 Banner, .tv3 Text) only decides for a
// movie of no editor's name; the autosave file (.tvr) has no kind of its own.

#include <optional>
#include <string>

#include "files/MovieFileDamage.h"

namespace vimbel {
class Model;
class MovieRecord;
class RandomSource;
class Ui;

// Whether the path names a movie file: .tv1, .tv2, .tv3 or .tvr (letter case ignored).
bool isMovieFileName(const std::string& path);

// The editor kind of a .tv1, .tv2 or .tv3 path; nothing for any other.
std::optional<int> editorKindOfExtension(const std::string& path);

// The editor whose movie record has this name (letter case ignored).
std::optional<int> editorKindOfMovieName(const std::string& movieName);

// The editor's short name (Animation, Banner, Text), and the name of the
// movie record the editor of that kind works on.
std::string editorName(int editorKind);
std::string editorMovieName(int editorKind);

// The editor that opens the movie file: the one its content names, else its
// extension's; nothing when the file cannot be read or neither tells.
std::optional<int> editorKindOfMovieFile(const std::string& path);

// What a damaged file gets: refused, or loaded as far as it can be read.
enum class DamagedMovieFile { refuse, keepWhatCanBeRead };

struct EditorMovie {
  MovieRecord* movie = nullptr;  // null when the file was refused
  int editorKind = 0;
  std::optional<MovieFileDamage> damage;  // set when kept although damaged
};

// Replaces the model with the movie file, makes it ready as the editor of its
// kind opens it (renamed for that editor) and relinks the model. Refused, with
// the reason told through ui and the model untouched: a file that cannot be
// read, holds no movie, holds a movie of no editor's name without a .tv1/.tv2/
// .tv3 extension, or is damaged when damaged says refuse. A file whose
// extension names another editor than its content is loaded as what it holds,
// and ui is told. A damaged file that is kept is told as a warning.
EditorMovie loadEditorMovie(const std::string& path, DamagedMovieFile damaged, Model& model,
                            RandomSource& random, Ui& ui);

}  // namespace vimbel
