#pragma once
// The four linear terms of a placement matrix, and how the effects derive them
// from one or two values (scale percentages, angles, skews).

namespace vimbel {

struct MatrixTerms {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotate0 = 0.0f;
  float rotate1 = 0.0f;
  bool operator==(const MatrixTerms&) const = default;
};

// Sets `terms` from a and b by type:
//   0 (a, 1, 0, 0)   1 (1, b, 0, 0)   2 (a, b, 0, 0)
//   6 (cos a°, cos b°, sin a°, -sin b°)   7 (0, 0, a rad, 0)
//   8 (1, 1, 0, b rad)   9 (1, 1, a rad, b rad)
// Any other type leaves `terms` unchanged.
void matrixTerms(float a, float b, int type, MatrixTerms& terms);

}  // namespace vimbel
