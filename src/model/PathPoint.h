#pragma once
// One point of a path effect: position in the design area, with the
// acceleration and time of the move that starts from it.

#include <array>

namespace vimbel {

struct PathPoint {
  // Saved.
  float x = 0.0f;
  float y = 0.0f;
  float accel = 0.0f;
  float time = 0.0f;
  int pointFlag = 0;

  // Run-time words of the path evaluator.
  std::array<float, 11> runState{};
};

}  // namespace vimbel
