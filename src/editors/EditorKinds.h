#pragma once
// What differs between the three editor kinds in the shared framework: the
// window titles.

#include <string>

namespace vimbel {

// The title of an editor window with no file named ("Text Vimbel").
std::string untitledEditorTitle(int editorKind);

// The title once a movie file is named: the kind's prefix and the file's name
// part ("Text Vimbel - hello.tv3").
std::string namedEditorTitle(int editorKind, const std::string& filePath);

}  // namespace vimbel
