#pragma once
// The Animation editor's dialog fields: one plain value, copied whole (a later
// undo takes snapshots of it). The window binds its controls to these fields;
// the logic beside it moves them into and out of the movie model.

#include <array>
#include <string>

#include "editors/ResizeMovie.h"
#include "editors/paths/PathKind.h"
#include "platform/Ui.h"

namespace vimbel {

inline constexpr int animationImageBoxes = 10;

enum AnimationTab { movieTab, timingTab, scaleTab, opacityTab, rotateTab, pathTab, linkTab,
                    animationTabCount };

enum SelectionMethod { selectOneByOne = 0, selectGroup = 1 };
enum LoopsMode { loopsContinuous = 0, loopsCounted = 1 };
enum AnimationPattern { patternForward = 0, patternForwardReverse = 1 };
enum AnimationAxis { axisX = 0, axisY = 1, axisZ = 2 };

// The address a new movie's link opens, and the example under the URL box.
inline constexpr const char* defaultLinkUrl = "http://www.example.com/";
inline constexpr const char* linkUrlExample = "Example: http://www.example.com/";

struct AnimationDialog {
  // Movie tab.
  int width = 320;
  int height = 240;
  MovieSize previousSize{320, 240};  // the size last applied; resizing scales from it
  int frameRate = 10;
  RgbColour background;

  // Images.
  int selectionMethod = selectOneByOne;
  std::array<std::string, animationImageBoxes> imageFiles;
  std::string firstFile;
  std::string lastFile;
  int imagesFound = 0;
  int imageType = 0;  // 0 unknown, 1 JPG, 2 WMF, 3 clip art, 4 GIF

  // Timing tab.
  float secondsPerImage = 1.0f;
  int loopsMode = loopsContinuous;
  int loops = 1;
  float wait = 0.0f;
  float effect = 2.0f;
  float hold = 0.0f;
  float cleared = 0.0f;
  float totalSequence = 0.0f;   // computed
  float totalAnimation = 0.0f;  // computed

  // Scale tab.
  bool scaleOn = false;
  int scaleStartX = 0;
  int scaleStartY = 0;
  float scaleEndX = 100.0f;
  float scaleEndY = 100.0f;
  int scalePattern = patternForward;

  // Opacity tab.
  bool opacityOn = false;
  int opacityStart = 0;
  int opacityEnd = 100;
  int opacityPattern = patternForward;

  // Rotate tab. Z to agree with the new movie's Rotate record.
  bool rotateOn = false;
  int revolutions = 1;
  int rotationAxis = axisZ;

  // Path tab; the path is always on.
  bool pathOn = true;
  PathKind pathType = PathKind::stationary;
  int pathPattern = patternForward;

  // Link tab.
  bool linkOn = false;
  std::string url = defaultLinkUrl;
  std::string targetWindow = "_blank";

  int currentTab = movieTab;

  bool operator==(const AnimationDialog&) const = default;
};

// "Total Sequence Duration =" for counted loops, "... >" for continuous ones
// (the sequence then repeats until the effects end).
std::string totalSequenceLabel(const AnimationDialog& dialog);

}  // namespace vimbel
