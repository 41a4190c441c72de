#pragma once
// One point of a path effect: position in the design area, with the
// acceleration and time of the move that starts from it.

namespace vimbel {

struct PathPoint {
  float x = 0.0f;
  float y = 0.0f;
  float accel = 0.0f;
  float time = 0.0f;
  int pointFlag = 0;
};

}  // namespace vimbel
