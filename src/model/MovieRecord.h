#pragma once
// The movie: frame size and rate, background colour, the partial output
// window and the publishing options. The model holds one at a time.

#include <string>

#include "model/Record.h"

namespace vimbel {

class SceneRecord;

class MovieRecord : public Record {
 public:
  int frameRate = 10;
  int width = 320;
  int height = 240;
  int movieSetting1 = 1;
  int backgroundRed = 0;
  int backgroundGreen = 0;
  int backgroundBlue = 0;
  int movieSetting2 = 1;
  int movieSetting3 = 0;
  int movieSetting4 = 0;
  int movieSetting5 = 480;
  float movieSetting6 = 1.0f;
  float previewStart = 0.0f;     // partial output window, seconds
  float previewLength = 10.0f;
  int wholeMovie = 1;
  int includeInactive = 1;
  std::string filePath;  // set by Open and Save As; empty until then
  std::string movieText2;
  std::string movieText3;
  int movieSetting7 = 1;
  SceneRecord* overlayScene = nullptr;  // cached; the model clears it when the scene goes
  std::string overlaySceneName;
  int hasOverlayScene = 0;
  std::string publishName;
  std::string publishFolder;
  std::string htmlBackgroundHex = "000000";
  int publishKind = 1;  // 0 SWF, 1 SWF and HTML, 2 SWF and Page Loom file
  int htmlSizeMode = 0;
  int usePreviewSettings = 0;
  int protect = 1;  // not saved in movie files
  int htmlPausedAtStart = 0;
  int htmlLoop = 1;
  int htmlMenu = 1;
  int htmlAlign = 0;
  int htmlWidth = 320;
  int htmlHeight = 240;
  int htmlVSpace = 0;
  int htmlHSpace = 0;
};

}  // namespace vimbel
