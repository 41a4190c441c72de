#pragma once
// A path, an effect (scale, rotate, opacity, skew, colour, brightness, hide)
// or the clone special effect, applied to one object. effectKind says which;
// most fields serve one kind only.

#include <array>
#include <string>

#include "model/CloneBlock.h"
#include "model/PathPoint.h"
#include "model/Record.h"
#include "model/ValueTrack.h"

namespace vimbel {

class SceneRecord;

// Index into EffectRecord::tracks (track number minus one).
enum TrackIndex { trackScaleX, trackScaleY, trackSkew, trackBrightness, trackOpacity,
                  trackRotateA, trackRotateB, trackRed, trackGreen, trackBlue, trackCount };

inline constexpr int pathPointCount = 10;

class EffectRecord : public Record {
 public:
  int started = 0;  // run-time
  int active = 1;
  std::string effectText1;
  int eventCount = 0;  // number of events that name this effect
  int repeatsDone = 0;  // run-time
  // Kind 19; the last word also holds kind 4's current opacity at run time.
  std::array<int, 4> kindParams19{0, 0, 0, 100};
  int repeatCount = 1;
  int kindParam11 = 1;
  std::array<int, 2> kindParams12{2, 10};
  int startFrame = 1;  // run-time
  int effectSetting1 = 1;
  int effectKind = 0;
  int state = 3;   // run-time: 3 idle, 2 triggered
  int hidden = 0;  // run-time (kind 20)
  int pattern = 0;  // 0 "Forward", 1 "Forward-Reverse"
  int effectSetting2 = 2;
  int rotateAxis = 2;  // kind 3: 3, 4, 5 or 6
  int reverse = 0;     // direction of the current pass
  int effectSetting3 = 0;
  int kindFlag12 = 0;
  int effectSetting4 = 2;
  int kindMode11 = 0;
  int kindFlag13 = 0;
  int hideToSceneEnd = 0;
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string movieName;
  std::string objectName;
  std::string sceneName;
  SceneRecord* scene = nullptr;  // cached; the model clears it when the scene goes
  std::string effectText4;
  std::string effectText5;
  int designWidth = 320;
  int designHeight = 240;
  int effectSetting5 = 0;

  // Run-time output values handed to the object.
  float angleA = 0.0f;  // degrees
  float angleB = 0.0f;
  float opacityValue = 0.0f;  // percent
  float skewValue = 0.0f;     // degrees
  float scaleXValue = 0.0f;   // percent
  float scaleYValue = 0.0f;
  int brightnessHue = 0;         // kind 19: 0..255
  int brightnessSaturation = 0;  // 0..255
  int brightnessLightness = 0;   // percent

  float startTime = 0.0f;  // run-time, absolute seconds
  float endTime = 0.0f;
  float duration = 0.0f;  // seconds of one pass
  std::array<ValueTrack, trackCount> tracks;
  std::array<PathPoint, pathPointCount> points;

  // Clone (kind 14).
  int cloneCount = 0;  // at most 80
  int cloneFromSelf = 0;
  int piecePath = 0;
  int pieceScale = 0;
  int pieceRotateMode = 0;  // 0 off, 1 skew, 2 rotate
  int pieceOpacity = 0;
  int pieceColourMode = 0;  // 0 off, 1 red-green-blue offsets, 2 lightness
  int pieceReverseOrder = 0;
  int cloneSetting1 = 0;
  // Seconds each sub-effect runs.
  float pathDuration = 0.0f;
  float scaleDuration = 0.0f;
  float skewDuration = 0.0f;
  float rotateDuration = 0.0f;
  float opacityDuration = 0.0f;
  float colourDuration = 0.0f;
  float lightnessDuration = 0.0f;
  // Spans written by the editors, saved, not compiled.
  float pathSpan = 0.0f;
  float scaleSpan = 0.0f;
  float cloneSpan3 = 0.0f;
  float rotateSpan = 0.0f;
  float opacitySpan = 0.0f;
  float cloneSpan6 = 0.0f;
  float cloneSpan7 = 0.0f;
  std::array<int, 7> cloneExtras{};
  CloneBlock redBlock;
  CloneBlock greenBlock;
  CloneBlock blueBlock;
  CloneBlock opacityBlock;
  CloneBlock xBlock;
  CloneBlock yBlock;
  CloneBlock scaleXBlock;
  CloneBlock scaleYBlock;
  CloneBlock rotateBlock;
  CloneBlock spinBlock;
  CloneBlock colourBlock;
};

}  // namespace vimbel
