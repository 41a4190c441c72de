#pragma once
// The Animation editor's own commands: start-up, New and Open after the
// unsaved-changes question, the built-in movie list, the selection method,
// the loops radios, the frame-rate box, and the two forms of Preview with
// their checks and notices.

#include <optional>
#include <string>

#include "editors/animation/AnimationSession.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel {

// The window title: "Animation Vimbel", or "Animation Vimbel - NAME" once the
// movie has a file.
std::string animationWindowTitle(const Model& model);

// The editor opening: the new movie (unless the model already has one) and
// its fields, with the movie unchanged.
void startAnimationEditor(AnimationSession& session);

// New, once the user agreed to drop unsaved changes.
void newAnimationMovie(AnimationSession& session);

// Open, once the user agreed to drop unsaved changes: the file dialog and the
// load. Whether or not a file came, the image type follows the first file and
// the model is brought up to date.
void openAnimationMovie(AnimationSession& session);

// Save (to the movie's file, asking for one when it has none) or Save As
// (always asking), after copying the fields into the model. Returns whether
// the movie was written; the movie is then unchanged.
bool saveAnimationMovie(AnimationSession& session, bool saveAs);

// The built-in movie list: an empty entry, then the two sample animations.
inline constexpr const char* animationBuiltInEntries[] = {"", "Caveman Animation",
                                                          "Wakeboard Movie"};
// Loads entry 1 or 2 (entry 0 is New, with its question, and is the caller's).
void loadBuiltInAnimation(AnimationSession& session, int entry);

// Sets the image type from the first file's extension (an unknown extension
// leaves it) and copies the fields into the model.
void refreshImageTypeAndModel(AnimationSession& session);

void chooseSelectionMethod(AnimationSession& session, int method);
void chooseLoopsMode(AnimationSession& session, int mode);

// Leaving the frame-rate box: a rate below 1 is refused with a message and
// the box keeps its old value. Returns whether the rate was taken.
bool setAnimationFrameRate(AnimationSession& session, int frameRate);

enum class PreviewForm { button, menu };

// Checks the image boxes, copies the fields into the model and warns when the
// sequence will be cut short; false (after a message) when there is nothing
// to preview.
bool prepareAnimationPreview(AnimationSession& session, PreviewForm form);

// The Preview button or menu item: the checks, then the preview file for the
// player window. Nothing when the checks refused.
std::optional<PreviewResult> previewAnimation(AnimationSession& session, PreviewForm form);

}  // namespace vimbel
