/*
 * Lists, in a fixed set-up order, the clone sub-effects an effect switches on. Each entry names
 * its kind and points at the EffectRecord members that hold its duration, its delay block and each
 * value's block. It also gives the two cloneValues slots where the drawn start and end offsets are
 * kept.
 */
#include "compiler/clones/CloneSubEffects.h"

namespace vimbel {

// In colour mode 2 the lightness shift takes the red value's place: the two
// colour modes never run together.
std::vector<CloneSubEffect> enabledSubEffects(const EffectRecord& effect) {
  std::vector<CloneSubEffect> subEffects;
  // The path's delays come from the x block, and x and y both draw from a screen-edge point.
  if (effect.piecePath == 1) {
    subEffects.push_back({clonePath, &EffectRecord::pathDuration, &EffectRecord::xBlock,
                     {{cloneX, &EffectRecord::xBlock, 0, 2, RandomRange::screenEdge},
                      {cloneY, &EffectRecord::yBlock, 1, 3, RandomRange::screenEdge}}});
  }
  if (effect.pieceOpacity == 1) {
    subEffects.push_back({cloneOpacity, &EffectRecord::opacityDuration, &EffectRecord::opacityBlock,
                     {{cloneAlpha, &EffectRecord::opacityBlock, 8, 9, RandomRange::alpha}}});
  }
  if (effect.pieceColourMode == 1) {
    // The colour delays come from the red block alone.
    subEffects.push_back({cloneColour, &EffectRecord::colourDuration, &EffectRecord::redBlock,
                     {{cloneRed, &EffectRecord::redBlock, 16, 17, RandomRange::colour},
                      {cloneGreen, &EffectRecord::greenBlock, 18, 19, RandomRange::colour},
                      {cloneBlue, &EffectRecord::blueBlock, 20, 21, RandomRange::colour}}});
  } else if (effect.pieceColourMode == 2) {
    subEffects.push_back({cloneLightness, &EffectRecord::lightnessDuration, &EffectRecord::colourBlock,
                     {{cloneRed, &EffectRecord::colourBlock, 14, 15, RandomRange::lightness}}});
  }
  // Rotate mode 2 rotates and mode 1 skews; any other mode adds neither.
  if (effect.pieceRotateMode == 2) {
    subEffects.push_back({cloneRotate, &EffectRecord::rotateDuration, &EffectRecord::rotateBlock,
                     {{cloneRotation, &EffectRecord::rotateBlock, 12, 13, RandomRange::rotation}}});
  } else if (effect.pieceRotateMode == 1) {
    subEffects.push_back({cloneSkew, &EffectRecord::skewDuration, &EffectRecord::spinBlock,
                     {{cloneSkewValue, &EffectRecord::spinBlock, 10, 11, RandomRange::skew}}});
  }
  if (effect.pieceScale == 1) {
    // Slots 4 and 5 hold the scale starts, and slots 6 and 7 hold the ends.
    subEffects.push_back({cloneScale, &EffectRecord::scaleDuration, &EffectRecord::scaleXBlock,
                     {{cloneScaleX, &EffectRecord::scaleXBlock, 4, 6, RandomRange::scale},
                      {cloneScaleY, &EffectRecord::scaleYBlock, 5, 7, RandomRange::scale}}});
  }
  // Empty when no sub-effect is switched on.
  return subEffects;
}

}  // namespace vimbel
