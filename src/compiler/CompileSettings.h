#pragma once
// The program-wide values a compile reads besides the model; the caller fills
// them from the program's settings and the publish dialog.

#include <filesystem>
#include <functional>
#include <string>

namespace vimbel {

class Model;

struct CompileSettings {
  std::filesystem::path installDirectory;       // previews and the autosave go here
  std::string previewFileName = "Preview1.swf";  // chosen anew before each preview
  std::filesystem::path publishFolder;
  std::string publishName;  // the published file's name without ".swf"
  // Called before each preview, once the movie is ready to compile, when set:
  // the preview step saves the model there (preview.tvr) against a crash.
  std::function<void(Model&)> autosave;
};

}  // namespace vimbel
