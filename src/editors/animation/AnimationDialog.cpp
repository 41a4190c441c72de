/*
 * Chooses the label from the loops mode; any mode other than counted takes the ">" form.
 */
#include "editors/animation/AnimationDialog.h"

namespace vimbel {

std::string totalSequenceLabel(const AnimationDialog& dialog) {
  return dialog.loopsMode == loopsCounted ? "Total Sequence Duration ="
                                          : "Total Sequence Duration >";
}

}  // namespace vimbel
