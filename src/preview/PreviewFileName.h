#pragma once
// Previews alternate between two file names, so that a player still showing
// the last preview never holds the file that the next one writes.

#include <string>

namespace vimbel {

// "Preview2.swf" after "Preview1.swf" (letter case ignored), else "Preview1.swf".
std::string nextPreviewFileName(const std::string& current);

}  // namespace vimbel
