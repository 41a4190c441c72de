#include "compiler/TrackEvaluation.h"

#include "compiler/Easing.h"
#include "compiler/Truncate.h"

namespace vimbel {

namespace {

// The forward pass's value at frame v of the current pass (passStart <= v <= frame3).
float forwardValue(const ValueTrack& track, int v) {
  if (v <= track.passStart) return track.value0;
  if (v <= track.frame1)
    return easedValue(track.value0, track.value1, v, track.passStart, track.frame1,
                      track.accel1, track.exponent1);
  if (v <= track.frame2) return track.value1;
  return easedValue(track.value1, track.value2, v, track.frame2, track.frame3, track.accel2,
                    track.exponent2);
}

}  // namespace

void setUpTrack(ValueTrack& track, int frameRate) {
  track.passStart = 0;
  chooseExponent(track.accel1, track.exponent1);
  chooseExponent(track.accel2, track.exponent2);
  track.frame1 = secondsToFrames(frameRate, track.time1);
  track.frame2 = track.frame1 + secondsToFrames(frameRate, track.time2);
  track.frame3 = track.frame2 + secondsToFrames(frameRate, track.time3);
  track.frameEnd = track.frame3;
}

std::optional<float> trackValueAt(const ValueTrack& track, int u, bool backward) {
  if (u > track.frame3 || u <= track.passStart) return std::nullopt;
  // A backward pass shows at u what the forward pass shows as far before the
  // pass end as u is after the pass start.
  return forwardValue(track, backward ? track.frame3 - (u - track.passStart) : u);
}

void startNextPass(ValueTrack& track, int passStart) {
  track.passStart = passStart;
  track.frame1 += track.frameEnd;
  track.frame2 += track.frameEnd;
  track.frame3 += track.frameEnd;
}

}  // namespace vimbel
