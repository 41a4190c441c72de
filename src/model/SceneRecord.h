#pragma once
// One screen of the movie: its duration, background and the transition into it.

#include <array>
#include <string>

#include "model/Record.h"

namespace vimbel {

// Grid transitions mark the cells that use the second piece set; 20 columns a row.
inline constexpr int gridCellColumns = 20;
inline constexpr int gridCellRows = 20;

class SceneRecord : public Record {
 public:
  int isOverlay = 0;  // the overlay scene lasts the whole movie
  int active = 1;
  std::string sceneText1;
  int sceneSetting8 = 0;
  int backgroundRed = 0;
  int backgroundGreen = 0;
  int backgroundBlue = 0;
  int opacity = 100;  // background opacity, percent
  int sceneSetting5 = 1;
  float duration = 1.0f;   // seconds after the transition
  float sceneSetting6 = 0.0f;
  float transitionTime = 0.0f;
  int backgroundImageType = 0;  // 1 JPEG, 4 GIF
  int gifTransparencyMode = 0;
  std::array<int, 3> gifKeyColour{};
  int backgroundTiled = 0;  // 1 repeats the picture, 0 stretches it

  // Transition pieces: [0] pieceCount (strips or grid rows), [1] pieceColumns,
  // [2..4] the first grid piece colour; transitionColour is the second one.
  std::array<int, 5> transitionParams{1, 1, 0, 0, 0};
  std::array<int, 3> transitionColour{};
  int& pieceCount() { return transitionParams[0]; }
  int pieceCount() const { return transitionParams[0]; }
  int& pieceColumns() { return transitionParams[1]; }
  int pieceColumns() const { return transitionParams[1]; }

  int doublePiece = 0;
  int verticalPieces = 0;
  int transitionSetting3 = 0;
  int gradientMode = 0;  // 2 vertical linear, 3 horizontal linear, 4 radial
  int gradientCentreX = 0;  // percent
  int gradientCentreY = 0;
  std::array<int, 8> gradientSlotOn{};
  std::array<int, 8> gradientSlotStep{};  // percent
  std::array<std::array<int, 4>, 8> gradientSlotColour{};  // red, green, blue, opacity
  std::array<std::array<int, gridCellColumns>, gridCellRows> gridCells{};

  int transitionKind = 0;  // 0..11
  int transitionDirection = 2;  // 0..3
  int backgroundKind = 0;  // 0 colour, 1 image, 2 gradient
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string movieName;
  std::string parentSceneName;  // an attached scene runs with this scene
  SceneRecord* parentScene = nullptr;  // cached; the model clears it when that scene goes
  std::string backgroundImageFile;
  int overlayFirst = 0;
  int isAttached = 0;
  int textEffectIndex = 0;
  int designWidth = 320;
  int designHeight = 240;
  std::string sceneText2;
  std::string sceneText3;
  int sceneSetting7 = 1;
};

}  // namespace vimbel
