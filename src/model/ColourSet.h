#pragma once
// Fill and outline colours of an object's look: channels 0..255, opacities in
// percent, outline width in pixels (0: no outline).

namespace vimbel {

struct ColourSet {
  int fillRed = 0;
  int fillGreen = 0;
  int fillBlue = 0;
  int fillOpacity = 100;
  int outlineRed = 0;
  int outlineGreen = 0;
  int outlineBlue = 0;
  int outlineOpacity = 100;
  int outlineWidth = 0;
};

}  // namespace vimbel
