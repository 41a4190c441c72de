#pragma once
// The captions and help texts of the three path editors.

#include <string>

#include "editors/paths/PathEditor.h"

namespace vimbel {

std::string pathEditorCaption(PathEditorKind kind);
std::string pathEditorHelpCaption(PathEditorKind kind);
std::string pathEditorHelpText(PathEditorKind kind);

}  // namespace vimbel
