#pragma once
// The Animation editor's own commands over its session: the built-in movie
// list, the image type that follows the first file, the selection method, the
// loops radios, the frame-rate box and the checks and notices of Preview.
// New, Open, Save and the rest are the shared framework's (AnimationEditor).

#include <string>

#include "editors/animation/AnimationSession.h"

namespace vimbel {

// The built-in movie list: an empty entry (New), then the two sample animations.
inline constexpr const char* animationBuiltInEntries[] = {"", "Caveman Animation",
                                                          "Wakeboard Movie"};
// The movie file of entry 1 or 2 in the install folder's built-in movies.
inline constexpr const char* animationBuiltInFiles[] = {"", "a-caveman.tv1", "a-wakebrd.tv1"};

// Sets the image type from the first file's extension (an unknown extension
// leaves it) and copies the fields into the model.
void refreshImageTypeAndModel(AnimationSession& session);

void chooseSelectionMethod(AnimationSession& session, int method);
void chooseLoopsMode(AnimationSession& session, int mode);

// Leaving the frame-rate box: a rate below 1 is refused with a message and
// the box keeps its old value. Returns whether the rate was taken.
bool setAnimationFrameRate(AnimationSession& session, int frameRate);

// The Preview button checks more than the menu item: no blank box between
// images, and the one frame the button's movie shows longer.
enum class PreviewForm { button, menu };

// Checks the image boxes, copies the fields into the model and warns when the
// sequence will be cut short; false (after a message) when there is nothing
// to preview.
bool prepareAnimationPreview(AnimationSession& session, PreviewForm form);

}  // namespace vimbel
