#pragma once
// The Open, Save and Save As flows that the three editors share. Each editor
// kind (0 Animation, 1 Banner, 2 Text) has its own movie file type; the
// remembered folders belong to the program-wide settings and are passed in.

#include <string>

#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"

namespace vimbel {

// The extension (without the dot) of an editor kind's movie files: tv1, tv2, tv3.
std::string movieFileExtension(int editorKind);

// The Open and Save dialogs of an editor kind.
FileDialogRequest movieFileDialog(int editorKind, const std::string& folder);

// Lets the user pick a movie file of the editor kind and replaces the model
// with it. Null when the user cancels or the file is refused (the model is
// then untouched). The loaded movie's filePath is the chosen path and its
// includeInactive is 0; openFolder becomes the file's folder. A damaged file
// is opened as far as it can be read, with a warning that says where.
[[nodiscard]] MovieRecord* openMovie(int editorKind, Model& model, Ui& ui, RandomSource& random,
                                     std::string& openFolder);

// Saves the movie to its filePath, or, with forceDialog or when filePath is a
// built-in movie, to a file the user picks (with the kind's own extension;
// saveAsFolder is used and updated). A failed write is reported to the user
// and leaves the previous file as it was. Returns whether the movie was saved.
[[nodiscard]] bool saveMovie(MovieRecord* movie, bool forceDialog, int editorKind, Model& model, Ui& ui,
                             const std::string& installDirectory, std::string& saveAsFolder);

}  // namespace vimbel
