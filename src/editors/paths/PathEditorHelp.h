#pragma once
// The captions and help texts of the three path editors.

#include <string>

#include "editors/paths/PathEditor.h"

namespace vimbel {

std::string pathEditorCaption(PathKind kind);
std::string pathEditorHelpCaption(PathKind kind);
std::string pathEditorHelpText(PathKind kind);

}  // namespace vimbel
