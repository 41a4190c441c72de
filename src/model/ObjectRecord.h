#pragma once
// One thing shown in a scene: text, figure, picture, clip art, image sequence
// or link button. Beside its head it holds four looks, a button's blocks and
// actions, an image sequence's files and timing and the per-clone values. What
// a compile works out while placing it lives with the compile, not here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ButtonAction.h"
#include "model/ButtonBlock.h"
#include "model/ObjectLook.h"
#include "model/OnDemandArray.h"
#include "model/Record.h"

namespace vimbel {

class SceneRecord;

inline constexpr int maxSequenceImages = 600;
inline constexpr int cloneValueArrays = 22;
// Objects split into at most this many pieces (clones, letters or lines).
inline constexpr int maxPieces = 80;

class ObjectRecord : public Record {
 public:
  ObjectRecord();

  int hasClones = 0;  // a clone effect names the object; refreshed when the object is saved
  int active = 1;
  std::string objectText1;
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string movieName;
  std::string sceneName;
  SceneRecord* scene = nullptr;  // cached; the model clears it when the scene goes
  int designWidth = 320;
  int designHeight = 240;
  int pieceCount = 0;  // clones, or letters or lines of a broken-apart text
  int cloneFromSelf = 0;

  // Look 0 is the object itself; looks 1..3 the up, down and over states of a button.
  std::array<ObjectLook, 4> looks;

  // The object's kind, size and fill are those of look 0.
  int& objectKind() { return looks[0].kind; }
  int objectKind() const { return looks[0].kind; }
  int& objectWidth() { return looks[0].width; }
  int objectWidth() const { return looks[0].width; }
  int& objectHeight() { return looks[0].height; }
  int objectHeight() const { return looks[0].height; }
  int& fillRed() { return looks[0].colours.fillRed; }
  int fillRed() const { return looks[0].colours.fillRed; }
  int& fillGreen() { return looks[0].colours.fillGreen; }
  int fillGreen() const { return looks[0].colours.fillGreen; }
  int& fillBlue() { return looks[0].colours.fillBlue; }
  int fillBlue() const { return looks[0].colours.fillBlue; }
  int& alphaPercent() { return looks[0].colours.fillOpacity; }
  int alphaPercent() const { return looks[0].colours.fillOpacity; }
  // A button whose down or over state is off shows its up state instead.
  int& downEnabled() { return looks[2].lookSetting5; }
  int downEnabled() const { return looks[2].lookSetting5; }
  int& overEnabled() { return looks[3].lookSetting5; }
  int overEnabled() const { return looks[3].lookSetting5; }

  // Head.
  int objectSetting1 = 0;
  int objectSetting2 = 0;
  int imageType = 0;  // 1 JPEG, 2 WMF, 3 clip art, 4 GIF; 0 while unknown
  std::string objectText2;
  std::string objectText3;
  int clipArtSetting = 0;
  // Saved with a clip-art object's settings; a compile keeps its own placement.
  float scaleFactorX = 1.0f;
  float scaleFactorY = 1.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotate0 = 0.0f;
  float rotate1 = 0.0f;

  // Buttons (kinds 0, 14, 15).
  int buttonSetting2 = 1;  // 1..4; 4 uses the mode and values below
  int buttonSetting2Mode = 0;
  std::array<int, 3> buttonSetting2Values{};
  int buttonSetting3 = 1;
  int buttonSetting3Mode = 0;
  std::array<int, 3> buttonSetting3Values{};
  int buttonSetting4 = 1;
  int buttonSetting4Mode = 0;
  std::array<int, 3> buttonSetting4Values{};
  std::array<ButtonBlock, 4> buttonBlocks;
  std::array<ButtonAction, 4> buttonActions;
  // Per button action: 0 off, otherwise any non-zero word (the editors tie it to
  // the Link Action); only tested for non-zero.
  std::array<std::uint32_t, 4> actionEnabled{};

  // Image sequence (kind 16).
  int sequenceSource = 0;  // 0 files chosen one by one, 1 a numbered group
  int imageCount = 0;
  OnDemandArray<std::string, maxSequenceImages> imageFiles;
  std::array<float, maxSequenceImages> imageTimes{};  // seconds per image
  std::string firstImageFile;
  std::string lastImageFile;
  int loopsLimited = 0;
  int bounceLoops = 0;
  int playBackward = 0;  // 1 plays backward
  int loopCount = 0;

  // Saved per-clone values: cloneValues[k][i] for clone i.
  OnDemandArray<std::array<float, maxPieces>, cloneValueArrays> cloneValues;
};

}  // namespace vimbel
