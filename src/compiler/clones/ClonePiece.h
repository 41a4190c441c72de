#pragma once
// One piece of an object that a clone effect splits, in the compile: where it
// is placed and how its sub-effects move it.

#include <array>

#include "model/ObjectRecord.h"

namespace vimbel {

// The kinds of sub-effect of a clone effect, each with its own delay per piece.
enum CloneSubEffectKind { clonePath, cloneScale, cloneSkew, cloneRotate, cloneOpacity, cloneColour,
                      cloneLightness, cloneSubEffectCount };

// The values a clone effect animates, each with a start offset and a drift per piece.
enum CloneValue { cloneX, cloneY, cloneScaleX, cloneScaleY, cloneSkewValue, cloneRotation,
                  cloneRed, cloneGreen, cloneBlue, cloneAlpha, cloneValueCount };

struct ClonePiece {
  // Placement; the compile starts every piece at (-5000, -5000) with the rest 0.
  float x = -5000.0f;
  float y = -5000.0f;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  float rotate0 = 0.0f;
  float rotate1 = 0.0f;
  float scaleFactorX = 0.0f;
  float scaleFactorY = 0.0f;
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;

  std::array<int, cloneSubEffectCount> delayFrames{};
  std::array<float, cloneValueCount> startOffset{};
  std::array<float, cloneValueCount> drift{};
};

}  // namespace vimbel
