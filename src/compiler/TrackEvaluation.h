#pragma once
// The value of one ValueTrack frame by frame: a ramp from value0 to value1, a
// hold of value1 and a ramp from value1 to value2, run forward or, on the
// backward passes of "Forward-Reverse", mirrored in time.

#include <optional>

#include "model/ValueTrack.h"

namespace vimbel {

// Set-up at the effect's first frame: curve exponents from the accelerations,
// phase marks in frames, the pass starting at frame 0.
void setUpTrack(ValueTrack& track, int frameRate);

// The value at frame `u` since the effect began (u > 0), or nothing when the
// track leaves its value as it was (after the end of its pass).
std::optional<float> trackValueAt(const ValueTrack& track, int u, bool backward);

// Starts the next pass at frame `passStart`, moving the phase marks one pass on.
void startNextPass(ValueTrack& track, int passStart);

}  // namespace vimbel
