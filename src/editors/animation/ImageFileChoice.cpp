#include "editors/animation/ImageFileChoice.h"

#include "editors/animation/AnimationMapping.h"
#include "model/Kinds.h"
#include "model/PictureTypeOfExtension.h"
#include "platform/PathText.h"
#include "readers/JpegHeaderProbe.h"

namespace vimbel {

namespace {

// The refusal of a file whose type differs from the first file's, by that type.
const char* mixedTypeMessage(int type) {
  switch (type) {
    case PictureType::jpeg: return "Cannot mix image types. All images must be JPGs, like the first image.";
    case PictureType::wmf: return "Cannot mix image types. All images must be WMFs, like the first image.";
    case PictureType::clipArt:
      return "Cannot mix image types. All images must be Tavro Clip Art, like the first image.";
    default: return "Cannot mix image types. All images must be GIFs, like the first image.";
  }
}

// The movie compiler reads JPG, GIF and clip-art images only: a WMF file or
// any other kind would leave the sequence empty or black, so it is refused.
constexpr const char* unreadableImage =
    "Only Tavro Clip Art (.zua), GIF and JPG images can be shown in an animation.  "
    "Choose a file of one of these types.";

constexpr const char* repeatedNumbers =
    "Some files of the group have the same number.  Only one file of each number is used.";

bool isProgressiveJpeg(Ui& ui, const std::string& path) {
  // A file the probe cannot read counts as not progressive; the compile reports it.
  const auto header = probeJpegHeader(path);
  showReaderMessages(ui, header.messages);
  return header && header->progressive;
}

// The type check and the JPEG probe of a chosen or typed file. A refused file
// leaves the image type as it was before the file came.
bool acceptImage(AnimationSession& session, const std::string& path, int typeBefore) {
  AnimationDialog& dialog = session.dialog;
  const int type = imageTypeOfPath(path);
  const int current = dialog.imageType;
  bool accepted = false;
  if (current != PictureType::unknown && type != current) {
    session.ui.error(mixedTypeMessage(current), "Error");
  } else if (type == PictureType::jpeg && isProgressiveJpeg(session.ui, path)) {
    session.ui.notice("Progressive Mode JPG images not allowed.", "Notice");
  } else if (type == PictureType::jpeg || type == PictureType::gif || type == PictureType::clipArt) {
    dialog.imageType = type;
    accepted = true;
  } else {
    session.ui.error(unreadableImage, "Error");
  }
  if (!accepted) dialog.imageType = typeBefore;
  return accepted;
}

bool isGroupBox(int box) { return box == firstFileBox || box == lastFileBox; }

// Brings the model up to date after a box changed; once both ends of a group
// are set, shows how many files the group has.
void applyImageBoxes(AnimationSession& session, int box) {
  AnimationDialog& dialog = session.dialog;
  const int repeats =
      animationDialogToModel(session.model, dialog, session.settings.installDirectory);
  if (!isGroupBox(box) || dialog.firstFile.empty() || dialog.lastFile.empty()) return;
  dialog.imagesFound = animationImageCount(session.model);
  if (repeats > 0) session.ui.notice(repeatedNumbers, "Notice");
}

// The file dialog and the checks of the chosen file, the type being what the
// sequence has so far.
std::optional<std::string> askForImageFile(AnimationSession& session) {
  AnimationDialog& dialog = session.dialog;
  const int typeBefore = dialog.imageType;
  const std::optional<std::string> path =
      session.ui.openFile(imageFileDialog(session.settings.imageFolder));
  if (!path) return std::nullopt;
  if (dialog.imageType == PictureType::unknown) dialog.imageType = imageTypeOfPath(*path);
  if (!acceptImage(session, *path, typeBefore)) return std::nullopt;
  session.settings.imageFolder = folderWithSeparator(*path);
  return path;
}

}  // namespace

int imageTypeOfPath(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  return dot == std::string::npos ? PictureType::unknown : pictureTypeOfExtension(path.substr(dot + 1));
}

std::string& imageBoxText(AnimationDialog& dialog, int box) {
  if (box == firstFileBox) return dialog.firstFile;
  if (box == lastFileBox) return dialog.lastFile;
  return dialog.imageFiles.at(static_cast<std::size_t>(box));
}

const std::string& firstImageOf(const AnimationDialog& dialog) {
  return dialog.selectionMethod == selectGroup ? dialog.firstFile : dialog.imageFiles[0];
}

FileDialogRequest imageFileDialog(const std::string& folder) {
  FileDialogRequest request;
  request.title = "Select a File";
  request.filters = {{"Tavro Clip Art (.zua), GIF or JPG Files", "*.zua;*.jpg;*.gif;"},
                     {"All Files *.*", "*.*"}};
  request.defaultExtension = "zua";
  request.initialFolder = folder;
  return request;
}

std::optional<std::string> chooseImageFile(AnimationSession& session) {
  AnimationDialog& dialog = session.dialog;
  if (dialog.imageType == PictureType::unknown) dialog.imageType = imageTypeOfPath(firstImageOf(dialog));
  return askForImageFile(session);
}

bool checkTypedImageFile(AnimationSession& session, const std::string& path) {
  AnimationDialog& dialog = session.dialog;
  session.model.movieModified = true;
  if (dialog.imageType == PictureType::unknown) dialog.imageType = imageTypeOfPath(firstImageOf(dialog));
  const int typeBefore = dialog.imageType;
  if (dialog.imageType == PictureType::unknown) dialog.imageType = imageTypeOfPath(path);
  if (!acceptImage(session, path, typeBefore)) return false;
  session.settings.imageFolder = folderWithSeparator(path);
  return true;
}

void chooseImageForBox(AnimationSession& session, int box) {
  // The image that replaces box 1 fixes the type anew, whatever the box held.
  AnimationDialog& dialog = session.dialog;
  const int typeBefore = dialog.imageType;
  if (box == 0) dialog.imageType = PictureType::unknown;
  const std::optional<std::string> path =
      box == 0 ? askForImageFile(session) : chooseImageFile(session);
  if (box == 0 && !path) dialog.imageType = typeBefore;
  if (path) {
    session.model.movieModified = true;
    imageBoxText(session.dialog, box) = *path;
  }
  applyImageBoxes(session, box);
}

void leaveImageBox(AnimationSession& session, int box, const std::string& previous) {
  std::string& text = imageBoxText(session.dialog, box);
  if (text == previous) return;
  if (text.empty()) {
    // A cleared box is a change too; the model follows it.
    session.model.movieModified = true;
  } else {
    // As with the button, a new first image fixes the type.
    const int typeBefore = session.dialog.imageType;
    if (box == 0) session.dialog.imageType = PictureType::unknown;
    if (!checkTypedImageFile(session, text)) {
      text = previous;
      session.dialog.imageType = typeBefore;
      return;
    }
  }
  applyImageBoxes(session, box);
}

}  // namespace vimbel
