#pragma once
// The ease-in / ease-out curve shared by value tracks and paths.  A ramp goes
// from a start value at one frame to an end value at a later frame; the
// acceleration chooses how sharply it bends.

namespace vimbel {

// Picks the curve exponent for an acceleration of -5..5 (its magnitude
// indexes the table).  Anything else, a fraction included, leaves `exponent`
// as it was and returns false.
bool chooseExponent(float accel, float& exponent);

// The share 0..1 of the change reached at `frame` of a ramp from `startFrame`
// to `endFrame` (startFrame < endFrame, frame within them).  A positive accel
// starts fast and ends slowly; zero or negative starts slowly.
double easedFactor(int frame, int startFrame, int endFrame, float accel, float exponent);

// startValue + easedFactor(...) * (endValue - startValue).
float easedValue(float startValue, float endValue, int frame, int startFrame, int endFrame,
                 float accel, float exponent);

}  // namespace vimbel
