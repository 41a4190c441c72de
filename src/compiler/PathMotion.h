#pragma once
// Position of an object on a path effect (kinds 8 to 13), frame by frame.
//
// Every moving path takes its timing from point 0: `time` is the length of one
// pass in seconds and `accel` its easing; `repeatCount` passes are run, and
// "Forward-Reverse" (`pattern` 1) runs every second pass backward. Points are
// taken in whole pixels. The layouts of the paths:
//
//  8 Stationary   the object stands at point 0.
//  9 Straight     from point 0 to point 1.
// 10 Curved       from point 0 to point 1, point 2 is the curve's control point.
// 11 Circular     point 0 is where the object starts, point 1 the centre; the
//                 radius is their distance. `kindParam11` is the number of
//                 turns in one pass. `kindMode11`: 0 turns anticlockwise on
//                 the screen, 1 clockwise, 2 goes anticlockwise for half the
//                 pass and comes back the same way in the other half.
// 12 Wave         from point 0 to point 1, swinging to either side of that
//                 line: `kindParams12`[0] whole waves per pass, each
//                 `kindParams12`[1] pixels high on either side; the first
//                 half-wave swings to the left of the direction of travel
//                 (the screen's y runs down).
// 13 Multi-point  through points 0, 1, ... 9 in order, at a steady speed: the
//                 share of the pass spent on a segment is its share of the
//                 whole length. Unused trailing points repeat the last used
//                 point, as a segment of length 0 takes no time.

#include <array>

#include "compiler/QuadraticPoint.h"
#include "model/EffectRecord.h"
#include "compiler/ObjectRun.h"

namespace vimbel {

// Run-time state of one path effect in one compile.
struct PathState {
  int passStart = 0;
  int endMark = 0;  // last frame of the current pass
  int step = 0;     // frames of one pass
  float exponent = 0.0f;
  std::array<PixelPoint, pathPointCount> points{};
};

bool isPathKind(int effectKind);

// At the effect's first frame: the first pass, the points, and the object at
// the path's start.
void setUpPath(EffectRecord& effect, ObjectRun& object, int frameRate, PathState& path);

// Moves the object for frame u > 0 since the effect began. After the last
// pass the object stays where it is.
void movePath(EffectRecord& effect, ObjectRun& object, int u, PathState& path);

}  // namespace vimbel
