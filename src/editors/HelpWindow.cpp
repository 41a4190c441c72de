/*
 * Tracks whether the one help window is open so show can tell the desktop to create or raise it.
 */
#include "editors/HelpWindow.h"

namespace vimbel {

HelpWindow::Step HelpWindow::show(std::string caption, std::string text) {
  // The step is chosen before open_ is set, so only the first request after a close yields create.
  const Step step = open_ ? Step::raise : Step::create;
  open_ = true;
  caption_ = std::move(caption);
  text_ = std::move(text);
  return step;
}

void HelpWindow::closed() { open_ = false; }

std::string helpTextForDisplay(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (c == '\r') c = '\n';
  return shown;
}

}  // namespace vimbel
