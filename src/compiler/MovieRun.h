#pragma once
// What one compile works out for the movie: the running clock, the movie's
// length, the window of frames that get shown and the depths handed out.

namespace vimbel {

struct MovieRun {
  int currentFrame = 0;     // global frame counter
  int totalFrames = 0;      // frameRate x totalSeconds, truncated
  float timeCursor = 0.0f;  // running time, seconds
  float totalSeconds = 0.0f;
  int firstShownFrame = 0;  // frames before it get no ShowFrame
  int lastShownFrame = 100;  // frames after it get no ShowFrame
  int nextDepth = 1;         // backgrounds and objects
  int nextPieceDepth = 1;    // multi-piece transitions
  int nextMaskDepth = 1;     // single-piece transitions
};

}  // namespace vimbel
