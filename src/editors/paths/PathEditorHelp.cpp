/*
 * Gives each path kind its dialog caption, help caption and help text. The help text joins a fixed
 * first paragraph, a paragraph about the kind's squares and the shared drag paragraphs, each
 * separated by a lone carriage return.
 */
#include "editors/paths/PathEditorHelp.h"

namespace vimbel {

namespace {

// The paragraphs after the first two, the same in every path editor.
constexpr const char* dragHelp =
    "The blue area represents the movie window. You can drag a square outside the blue area to have "
    "it start or stop off-screen. Since the amount you drag it is limited you may also directly type "
    "numbers into the \"X and Y Position\" boxes.\r"
    "If a square is way off-screen and you can't select it, type values directly into the \"X and Y "
    "Position\" boxes to move it back within the window.";

}  // namespace

// Curved, and any value outside the enum, gets the Curved caption.
std::string pathEditorCaption(PathKind kind) {
  switch (kind) {
    case PathKind::stationary:
      return "Stationary Effect";
    case PathKind::straight:
      return "Straight Path Effect";
    case PathKind::curved:
      break;
  }
  return "Curved Path Effect";
}

std::string pathEditorHelpCaption(PathKind kind) {
  switch (kind) {
    case PathKind::stationary:
      return "Help and Hints - Stationary Path Effect";
    case PathKind::straight:
      // Straight paths are called "Direct" in their help caption.
      return "Help and Hints - Direct Path Effect";
    case PathKind::curved:
      break;
  }
  return "Help and Hints - Curved Path Effect";
}

std::string pathEditorHelpText(PathKind kind) {
  // Every kind of the enum sets this; a value outside it leaves the second paragraph empty.
  std::string squares;
  switch (kind) {
    case PathKind::stationary:
      squares = "The green square is the position of the path.";
      break;
    case PathKind::straight:
      squares = "The green square is the start of the path and the red square is the end of the path.";
      break;
    case PathKind::curved:
      squares =
          "The green square is the start of the path, the red square is the end of the path, and the "
          "yellow square controls the path curvature.";
      break;
  }
  // Paragraphs are joined with "\r" alone, as in dragHelp, not CR LF.
  return "Click each square to move it around the screen.\r" + squares + "\r" + dragHelp;
}

}  // namespace vimbel
