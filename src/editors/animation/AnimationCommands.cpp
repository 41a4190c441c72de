/*
 * Implements the Animation editor's checks and radio handlers over an AnimationSession. Handlers
 * that change a choice set movieModified. Preview first checks the image boxes and then copies the
 * dialog into the model. Only after that does it compare durations, because the image count for
 * continuous loops is read from the model.
 */
#include "editors/animation/AnimationCommands.h"

#include "editors/animation/AnimationMapping.h"
#include "editors/animation/ImageFileChoice.h"

namespace vimbel {

namespace {

constexpr const char* truncatedNotice =
    "The sequence duration is longer than the (effect + hold) duration.  The sequence will be "
    "truncated to the (effect + hold) duration and all images may not be displayed before this "
    "occurs.  Select the Timing Tab to change it.";

// Group selection needs both the first and the last file. One-by-one selection needs box 0, and
// the button form also refuses gaps.
bool imagesChosen(AnimationSession& session, PreviewForm form) {
  const AnimationDialog& dialog = session.dialog;
  if (dialog.selectionMethod == selectGroup) {
    if (!dialog.firstFile.empty() && !dialog.lastFile.empty()) return true;
    session.ui.notice("You must select both a first and last file", "Notice");
    return false;
  }
  bool chosen = true;
  if (dialog.imageFiles[0].empty()) {
    session.ui.notice("You must choose at least one file", "Notice");
    chosen = false;
  }
  // The menu form stops here, so it reports a missing first image but does not check for gaps
  // after it.
  if (form == PreviewForm::menu) return chosen;
  // last ends at the highest filled box, or -1, and only the boxes below it must be filled.
  // Example: boxes 0 and 2 filled and 1 empty give last 2 and the in-between notice.
  int last = animationImageBoxes - 1;
  while (last >= 0 && dialog.imageFiles[last].empty()) --last;
  for (int box = 0; box < last; ++box) {
    if (dialog.imageFiles[box].empty()) {
      session.ui.notice("You cannot leave a blank image in-between valid images", "Notice");
      return false;
    }
  }
  return chosen;
}

void warnWhenTruncated(AnimationSession& session, PreviewForm form) {
  const AnimationDialog& dialog = session.dialog;
  float shown = dialog.effect + dialog.hold;
  // The button's movie shows one frame longer, so one frame's seconds at the dialog's rate are
  // added before comparing.
  if (form == PreviewForm::button) shown += secondsPerFrame(dialog.frameRate);
  // Example: continuous loops with 5 images at 1 second each give 5, which exceeds the default
  // effect of 2 plus hold of 0 and brings up the notice.
  const float sequence =
      dialog.loopsMode == loopsCounted
          ? dialog.totalSequence
          : static_cast<float>(animationImageCount(session.model)) * dialog.secondsPerImage;
  if (shown < sequence) session.ui.notice(truncatedNotice, "Notice");
}

}  // namespace

void refreshImageTypeAndModel(AnimationSession& session) {
  // An unknown extension yields type 0, which leaves the current image type in place.
  if (const int type = imageTypeOfPath(firstImageOf(session.dialog))) session.dialog.imageType = type;
  animationDialogToModel(session.model, session.dialog, session.settings.installDirectory);
}

void chooseSelectionMethod(AnimationSession& session, int method) {
  session.model.movieModified = true;
  // Any value other than selectGroup counts as one by one, and the Movie tab is made current.
  session.dialog.selectionMethod = method == selectGroup ? selectGroup : selectOneByOne;
  session.dialog.currentTab = movieTab;
}

void chooseLoopsMode(AnimationSession& session, int mode) {
  session.model.movieModified = true;
  session.dialog.loopsMode = mode == loopsCounted ? loopsCounted : loopsContinuous;
  updateAnimationDurations(session.model, session.dialog);
}

bool setAnimationFrameRate(AnimationSession& session, int frameRate) {
  // The check comes before any write, so a refused rate leaves both the field and movieModified as
  // they were.
  if (frameRate < 1) {
    session.ui.notice("The frame rate must be at least 1 frame per second.", "Notice");
    return false;
  }
  session.dialog.frameRate = frameRate;
  session.model.movieModified = true;
  return true;
}

bool prepareAnimationPreview(AnimationSession& session, PreviewForm form) {
  if (!imagesChosen(session, form)) return false;
  animationDialogToModel(session.model, session.dialog, session.settings.installDirectory);
  warnWhenTruncated(session, form);
  return true;
}

}  // namespace vimbel
