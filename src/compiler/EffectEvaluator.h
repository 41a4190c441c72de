#pragma once
// One effect on one object at one frame: computes the effect's current value
// (scale, angle, opacity, skew, colour, brightness, visibility or position)
// and writes it into the object's run-time fields.

#include "compiler/PathMotion.h"
#include "model/EffectRecord.h"
#include "compiler/ObjectRun.h"

namespace vimbel {

// `frameOffset` counts frames from the start of the object's scene. The
// effect's first evaluation marks its start; everything else is timed from
// there. May finish the effect (`state` 2 -> 3) when its passes are done.
void evaluateEffect(EffectRecord& effect, ObjectRun& object, int frameOffset, int frameRate,
                    PathState& path);

// Whether the effect changes the object's matrix (scale, rotate, skew).
bool isMatrixEffect(int effectKind);

}  // namespace vimbel
