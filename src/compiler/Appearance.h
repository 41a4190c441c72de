#pragma once
// What a placement shows: matrix terms, position in pixels and colour
// transform, and when a new one is worth a tag.

#include <array>

#include "compiler/CompileContext.h"
#include "compiler/MatrixTerms.h"
#include "model/FileValueBounds.h"

namespace vimbel {

struct Appearance {
  MatrixTerms terms;
  float x = 0.0f;  // pixels, transition and hidden offsets included
  float y = 0.0f;
  std::array<int, 4> colour{256, 256, 256, 256};  // red, green, blue, alpha multipliers
};

// Alpha multiplier for an opacity in percent (integer arithmetic, truncating).
inline int alphaFor(int percent) { return boundedPercent(percent) * 255 / 100; }

// Whether a move is worth a tag: the position changed by a pixel or more, or
// any matrix term or colour value changed.
bool appearanceChanged(const Appearance& now, float lastX, float lastY,
                       const MatrixTerms& lastTerms, const std::array<int, 4>& lastColour);

// Keeps what was placed for the object's own depth, for the next change test.
void rememberPlacement(ObjectRun& object, const Appearance& look);

}  // namespace vimbel
