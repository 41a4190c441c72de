#pragma once
// One animated value of one pass of an effect, in three phases: a ramp from
// value0 to value1, a hold of value1, a ramp from value1 to value2.

namespace vimbel {

struct ValueTrack {
  // Saved.
  float value0 = 0.0f;
  float value1 = 0.0f;
  float value2 = 0.0f;
  float accel1 = 0.0f;  // an integer -5..5: > 0 eases in, <= 0 eases out
  float accel2 = 0.0f;
  float time1 = 0.0f;  // seconds of each phase
  float time2 = 0.0f;
  float time3 = 0.0f;

  // Run-time, filled by the effect evaluator.
  float exponent1 = 0.0f;
  float exponent2 = 0.0f;
  int frame1 = 0;  // phase ends in frames from the pass start
  int frame2 = 0;
  int frame3 = 0;
  int passStart = 0;
  int frameEnd = 0;
};

}  // namespace vimbel
