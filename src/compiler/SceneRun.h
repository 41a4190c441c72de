#pragma once
// What one compile works out for one scene: its place on the timeline, the
// depth of its background, the transition's piece shapes and how far the
// scene has got. The scene record itself is only read.

namespace vimbel {

struct SceneRun {
  int state = 3;             // 3 idle, 2 running
  int backgroundPlaced = 0;  // the background has been placed once
  int drawing = 0;           // the transition has begun
  int depth = 1;             // SWF depth of the background
  int startFrame = 0;
  int endFrame = 1;
  float startTime = 0.0f;  // seconds
  float endTime = 1.0f;

  // The transition's two piece shapes.
  int firstPieceCharacterId = 0;
  int firstPieceDepth = 0;
  int secondPieceCharacterId = 0;
  int secondPieceDepth = 0;
};

}  // namespace vimbel
