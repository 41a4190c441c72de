#pragma once
// What an editor hands to its Export dialog: the movie compiled as a preview
// compiles it, and what the dialog offers from the movie's own settings.

#include <string>

namespace vimbel::exporting {

struct ExportSource {
  std::string swfPath;        // the compiled movie
  bool loop = true;           // the movie's loop setting, for a GIF
  std::string suggestedPath;  // the folder and name to offer, without extension
};

}  // namespace vimbel::exporting
