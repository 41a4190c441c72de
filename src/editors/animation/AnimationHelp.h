#pragma once
// The help and hints of the Animation editor: one for the image selection
// (by selection method) and one for each tab.

#include <string>

#include "editors/animation/AnimationDialog.h"

namespace vimbel {

struct AnimationHelpText {
  std::string caption;
  std::string text;  // "\r" marks a line break
};

AnimationHelpText animationImageHelp(int selectionMethod);
AnimationHelpText animationTabHelp(int tab);

}  // namespace vimbel
