#pragma once
// Choosing the image files of an Animation movie: every file of a sequence
// has the type of the first one (JPG, GIF or Tavro clip art), and progressive
// JPEG files are refused. The image boxes, First File and Last File all go
// through here, whether the file is picked in the file dialog or typed.

#include <optional>
#include <string>

#include "editors/animation/AnimationSession.h"

namespace vimbel {

// The picture type of the text after a path's last "." (pictureTypeOfExtension).
int imageTypeOfPath(const std::string& path);

// The file that fixes the sequence's type: First File under the group method,
// image box 1 otherwise.
const std::string& firstImageOf(const AnimationDialog& dialog);

// The Open File dialog for an image, starting in `folder`.
FileDialogRequest imageFileDialog(const std::string& folder);

// Shows the file dialog and checks the chosen file: the accepted path, or
// nothing when cancelled or refused (the user was told why). Accepting sets
// the dialog's image type and remembers the file's folder.
std::optional<std::string> chooseImageFile(AnimationSession& session);

// Checks a typed file name the same way (without asking for the file); on
// success the image folder becomes the typed path's folder.
bool checkTypedImageFile(AnimationSession& session, const std::string& path);

// The boxes a file goes into: image boxes 0 to 9, then First File and Last File.
inline constexpr int firstFileBox = animationImageBoxes;
inline constexpr int lastFileBox = animationImageBoxes + 1;
// The field a box shows.
std::string& imageBoxText(AnimationDialog& dialog, int box);

// The "..." button of a box: box 0 lets the new first image fix the type; an
// accepted file goes into the box, the movie is marked changed and the model
// brought up to date (finding a group's files once both ends are set).
void chooseImageForBox(AnimationSession& session, int box);

// Leaving a box whose text the user typed: `previous` is the text before the
// edit, given back to the box when the file is refused.
void leaveImageBox(AnimationSession& session, int box, const std::string& previous);

}  // namespace vimbel
