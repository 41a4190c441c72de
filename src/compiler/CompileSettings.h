#pragma once
// The program-wide values a compile reads besides the model; the caller fills
// them from the program's settings and the publish dialog.

#include <filesystem>
#include <string>

namespace vimbel {

struct CompileSettings {
  std::filesystem::path installDirectory;       // previews and the autosave go here
  std::string previewFileName = "Preview1.swf";  // chosen anew before each preview
  std::filesystem::path publishFolder;
  std::string publishName;  // the published file's name without ".swf"
  bool autosave = false;    // save the model to preview.tvr before each preview
};

}  // namespace vimbel
