#pragma once
// One thing shown in a scene: text, figure, picture, clip art, image sequence
// or link button. Beside its head it holds four looks, a button's blocks and
// actions, an image sequence's files and timing and the per-clone values, and
// the run-time state the compiler keeps while placing it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ButtonAction.h"
#include "model/ButtonBlock.h"
#include "model/ClonePiece.h"
#include "model/ObjectLook.h"
#include "model/Record.h"
#include "model/SequenceImage.h"
#include "model/TextPiece.h"

namespace vimbel {

class SceneRecord;

inline constexpr int maxSequenceImages = 600;
inline constexpr int cloneValueArrays = 22;

// The ten per-frame recordings of an object that has clones.
enum RecordedTrack { recordedX, recordedY, recordedScaleFactorX, recordedScaleFactorY,
                     recordedSkew, recordedRotation, recordedRed, recordedGreen, recordedBlue,
                     recordedAlpha, recordedTrackCount };

class ObjectRecord : public Record {
 public:
  ObjectRecord();

  int hasColorEffect = 0;  // run-time
  int colorFixed = 0;      // run-time
  int hasClones = 0;       // run-time; also refreshed when the object is saved
  int placed = 0;          // run-time
  int active = 1;
  std::string objectText1;
  int depth = 0;   // run-time: first SWF depth reserved for the object
  int depth2 = 1;  // run-time: next depth of an image sequence's images
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string movieName;
  std::string sceneName;
  SceneRecord* scene = nullptr;  // cached; the model clears it when the scene goes
  int designWidth = 320;
  int designHeight = 240;
  float firstEffectTime = 0.0f;  // run-time
  float lastEffectTime = 0.0f;   // run-time
  float textScale = 1.0f;        // twips per font unit of look 0's font
  std::array<float, 3> stateTextScale{1.0f, 1.0f, 1.0f};  // the same for the labels of looks 1..3

  // Run-time placement.
  float x = 0.0f;
  float y = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float scaleFactorX = 1.0f;
  float scaleFactorY = 1.0f;
  float rotate0 = 0.0f;
  float rotate1 = 0.0f;
  float rotation = 0.0f;
  float skew = 0.0f;
  float lastX = -10000.0f;
  float lastY = -10000.0f;
  float lastScaleX = -10000.0f;
  float lastScaleY = -10000.0f;
  float lastRotate0 = -10000.0f;
  float lastRotate1 = -10000.0f;
  int lastRed = -10000;
  int lastGreen = -10000;
  int lastBlue = -10000;
  int lastAlpha = -10000;
  int lastState = 0;
  int visibility = 3;  // run-time: 3 idle, 1 hidden, 2 shown
  int redMult = 0;     // run-time colour multipliers, 256 = unchanged
  int greenMult = 0;
  int blueMult = 0;
  int opacityPercent = 100;  // run-time
  int pieceCount = 0;  // clones, or letters or lines of a broken-apart text
  int cloneFromSelf = 0;
  int rotateAxis = 0;  // run-time: axis of the last rotate effect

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
  std::array<std::string, maxSequenceImages> imageFiles;
  std::array<float, maxSequenceImages> imageTimes{};  // seconds per image
  std::string firstImageFile;
  std::string lastImageFile;
  int loopsLimited = 0;
  int bounceLoops = 0;
  int playBackward = 0;  // the current direction, 1 backward
  int loopCount = 0;

  // Saved per-clone values: cloneValues[k][i] for clone i.
  std::array<std::array<float, maxPieces>, cloneValueArrays> cloneValues{};

  // Run-time: the image sequence while it plays.
  int sequenceState = 0;  // 2 running, 5 finished
  int currentImage = 1;
  int sequenceFrameCounter = 0;
  int loopsDone = 0;
  std::vector<SequenceImage> sequenceImages;  // released before each compile

  // Run-time: the text's metrics and its pieces when broken apart.
  std::array<std::array<int, 3>, 256> advanceWidths{};  // a, b, c per byte, font units
  float lineHeight = 0.0f;
  float letterOffset = 0.0f;
  int fillIndex = 0;
  int lineIndex = 0;
  int inkWidth = 0;
  int inkHeight = 0;
  float lineStep = 0.0f;
  std::array<TextPiece, maxPieces> textPieces;

  // Run-time: clones.
  std::array<ClonePiece, maxPieces> clonePieces;
  std::array<std::vector<float>, recordedTrackCount> recordedTracks;  // per frame of the scene
  int recording = 0;   // placement records the tracks while set
  int cloneSetUp = 0;  // the clone effect's set-up has run this compile
  int cloneStartFrame = 0;

  // Run-time: the characters built for the object.
  int characterId = 0;
  int buttonCharacterId = 0;
};

}  // namespace vimbel
