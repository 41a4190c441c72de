#pragma once
// The one entry of Preview and Publish: compiles the movie to its SWF file,
// writes the web page or the Page Loom project file beside it, and says what
// the player window should show after a preview.

#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "preview/PlayerLayout.h"

namespace vimbel {

class Model;
class RandomSource;
struct Settings;

enum PreviewType {
  previewType = 0,
  publishSwf = 1,
  publishSwfAndHtml = 2,
  publishSwfAndPageBuilder = 3,
};

// What the player window does after a preview: load the movie file, sized and
// coloured as the movie says, and play it.
struct PlayerRequest {
  std::string moviePath;
  PlayerLayout layout;
  RgbColour background;
};

struct PreviewResult {
  bool allWritten = false;                // every file was written
  std::vector<std::string> writtenFiles;  // the SWF file first
  std::optional<PlayerRequest> player;    // for a preview whose files were written
  std::optional<std::string> autosavedFile;  // preview.tvr, when a preview saved it
};

// The program-wide things previewOrPublish works with.
struct PreviewServices {
  Model& model;
  Settings& settings;
  Ui& ui;
  RandomSource& random;
};

// Previews (type 0) or publishes (types 1 to 3) the movie of that name, compiled
// as the editor of editorKind compiles it. A preview writes the next preview
// file and preview.html in the install directory; a publish writes the files
// named after Model::currentMovieName into Settings::publishFolderPath. A file
// that cannot be written is named to the user and ends the work.
PreviewResult previewOrPublish(const PreviewServices& services, int type,
                               const std::string& movieName, int editorKind);

}  // namespace vimbel
