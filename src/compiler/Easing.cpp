/*
 * Maps an acceleration to an exponent from a fixed table, then bends the linear progress of a ramp
 * by that power and by an exponential growth curve. Positive acceleration mirrors the curve about
 * the ramp's end.
 */
#include "compiler/Easing.h"

#include <array>
#include <cmath>

namespace vimbel {

namespace {

// Indexed by |accel|, so -3 and 3 both give 3.2.
constexpr std::array<float, 6> exponentTable = {0.7f, 1.2f, 2.0f, 3.2f, 5.2f, 9.0f};

// Grows from 0 at x = 0 to 1 at x = 1, slowly at first.
double growth(double x) { return (std::exp(x) - 1.0) / (std::exp(1.0) - 1.0); }

}  // namespace

bool chooseExponent(float accel, float& exponent) {
  // Written as a negated range test so that NaN also fails. The trunc comparison rejects fractions
  // such as 2.5.
  if (!(accel >= -5.0f && accel <= 5.0f) || accel != std::trunc(accel)) return false;
  exponent = exponentTable[static_cast<int>(std::fabs(accel))];
  return true;
}

double easedFactor(int frame, int startFrame, int endFrame, float accel, float exponent) {
  const double length = static_cast<double>(endFrame) - startFrame;
  if (accel > 0.0f) {
    // Positive accel uses the share still remaining, so the curve is the mirror of the slow-start
    // case.
    const double remaining = (static_cast<double>(endFrame) - frame) / length;
    return 1.0 - growth(std::pow(remaining, static_cast<double>(exponent)));
  }
  const double done = (static_cast<double>(frame) - startFrame) / length;
  // Example: exponent 2 at the midpoint gives 0.5² = 0.25, and growth(0.25) ≈ 0.165.
  return growth(std::pow(done, static_cast<double>(exponent)));
}

float easedValue(float startValue, float endValue, int frame, int startFrame, int endFrame,
                 float accel, float exponent) {
  const double factor = easedFactor(frame, startFrame, endFrame, accel, exponent);
  return static_cast<float>(startValue + factor * (static_cast<double>(endValue) - startValue));
}

}  // namespace vimbel
