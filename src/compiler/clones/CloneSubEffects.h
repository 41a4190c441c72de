#pragma once
// The sub-effects a clone effect has switched on, in the order of their
// set-up (position, alpha, colour, rotation or skew, scale), each with its
// duration, the block holding its delays and the values it animates.

#include <vector>

#include "compiler/clones/ClonePiece.h"
#include "model/EffectRecord.h"

namespace vimbel {

// How a value's offsets are drawn in random mode.
enum class RandomRange { screenEdge, alpha, colour, lightness, rotation, skew, scale };

struct AnimatedValue {
  CloneValue value;
  CloneBlock EffectRecord::*block;
  int startSlot;  // where the object keeps the drawn start offset (cloneValues)
  int endSlot;
  RandomRange range;
};

struct CloneSubEffect {
  CloneSubEffectKind kind;
  float EffectRecord::*duration;
  CloneBlock EffectRecord::*delayBlock;
  std::vector<AnimatedValue> values;
};

std::vector<CloneSubEffect> enabledSubEffects(const EffectRecord& effect);

}  // namespace vimbel
