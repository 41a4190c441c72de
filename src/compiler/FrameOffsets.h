#pragma once
// How a scene transition shifts everything of the new scene on one frame.

namespace vimbel {

struct FrameOffsets {
  int dx = 0;      // pixels
  int dy = 0;      // pixels
  int dAlpha = 0;  // percent added to every opacity, -100..0
  bool operator==(const FrameOffsets&) const = default;
};

}  // namespace vimbel
