#include "editors/animation/AnimationCommands.h"

#include <filesystem>

#include "editors/animation/AnimationMapping.h"
#include "editors/animation/AnimationRecords.h"
#include "editors/animation/ImageFileChoice.h"
#include "files/BuiltInMovies.h"
#include "files/MovieFileDialogs.h"
#include "files/Relink.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr const char* kTruncated =
    "The sequence duration is longer than the (effect + hold) duration.  The sequence will be "
    "truncated to the (effect + hold) duration and all images may not be displayed before this "
    "occurs.  Select the Timing Tab to change it.";

constexpr const char* kBuiltInFiles[] = {"", "a-caveman.tv1", "a-wakebrd.tv1"};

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
  if (form == PreviewForm::menu) return chosen;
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
  if (form == PreviewForm::button) shown += secondsPerFrame(dialog.frameRate);
  const float sequence =
      dialog.loopsMode == loopsCounted
          ? dialog.totalSequence
          : static_cast<float>(animationImageCount(session.model)) * dialog.secondsPerImage;
  if (shown < sequence) session.ui.notice(kTruncated, "Notice");
}

// What Open and a built-in movie do with the movie that came back.
void takeLoadedMovie(AnimationSession& session, MovieRecord& movie) {
  Model& model = session.model;
  movie.name = AnimationName::movie;
  movie.htmlWidth = movie.width;
  movie.htmlHeight = movie.height;
  session.dialog.previousWidth = movie.width;
  session.dialog.previousHeight = movie.height;
  model.currentMovieName = movie.name;
  relinkModel(model);
  animationModelToDialog(model, session.dialog);
  session.dialog.currentTab = movieTab;
}

}  // namespace

std::string animationWindowTitle(const Model& model) {
  const MovieRecord* movie = model.findMovie(AnimationName::movie);
  if (movie == nullptr || movie->filePath.empty()) return "Animation Vimbel";
  const std::size_t slash = movie->filePath.find_last_of("/\\");
  return "Animation Vimbel - " +
         (slash == std::string::npos ? movie->filePath : movie->filePath.substr(slash + 1));
}

void startAnimationEditor(AnimationSession& session) {
  session.dialog.currentTab = movieTab;
  session.dialog.selectionMethod = selectOneByOne;
  buildDefaultAnimationMovie(session.model, session.dialog);
  session.model.movieModified = false;
  updateAnimationDurations(session.model, session.dialog);
}

void newAnimationMovie(AnimationSession& session) {
  AnimationDialog& dialog = session.dialog;
  session.model.clear();
  buildDefaultAnimationMovie(session.model, dialog);
  animationModelToDialog(session.model, dialog);
  dialog.wait = 0.0f;
  dialog.effect = 2.0f;
  dialog.hold = 0.0f;
  dialog.cleared = 0.0f;
  dialog.currentTab = movieTab;
  animationDialogToModel(session.model, dialog, session.settings.installDirectory);
  session.model.movieModified = false;
}

void refreshImageTypeAndModel(AnimationSession& session) {
  if (const int type = imageTypeOfPath(firstImageOf(session.dialog))) session.dialog.imageType = type;
  animationDialogToModel(session.model, session.dialog, session.settings.installDirectory);
}

void openAnimationMovie(AnimationSession& session) {
  std::string& folder = session.settings.openFolders[EditorKind::animation];
  if (MovieRecord* movie =
          openMovie(EditorKind::animation, session.model, session.ui, session.random, folder)) {
    takeLoadedMovie(session, *movie);
  }
  refreshImageTypeAndModel(session);
}

bool saveAnimationMovie(AnimationSession& session, bool saveAs) {
  Model& model = session.model;
  MovieRecord* movie = model.findMovie(AnimationName::movie);
  if (movie != nullptr)
    animationDialogToModel(model, session.dialog, session.settings.installDirectory);
  // A new movie has no file yet, and a built-in one keeps only its file name:
  // both are saved where the user says.
  const bool ask = saveAs || movie == nullptr || movie->filePath.empty() ||
                   std::filesystem::path(movie->filePath).parent_path().empty();
  const bool saved = saveMovie(movie, ask,
                               EditorKind::animation, model, session.ui,
                               session.settings.installDirectory, session.settings.saveAsFolder);
  if (saved) model.movieModified = false;
  return saved;
}

void loadBuiltInAnimation(AnimationSession& session, int entry) {
  if (entry < 1 || entry > 2) return;
  if (MovieRecord* movie =
          loadBuiltInMovie(kBuiltInFiles[entry], AnimationName::movie,
                           session.settings.installDirectory, session.model, session.ui,
                           session.random)) {
    takeLoadedMovie(session, *movie);
  }
  session.model.movieModified = true;
  refreshImageTypeAndModel(session);
}

void chooseSelectionMethod(AnimationSession& session, int method) {
  session.model.movieModified = true;
  session.dialog.selectionMethod = method == selectGroup ? selectGroup : selectOneByOne;
  session.dialog.currentTab = movieTab;
}

void chooseLoopsMode(AnimationSession& session, int mode) {
  session.model.movieModified = true;
  session.dialog.loopsMode = mode == loopsCounted ? loopsCounted : loopsContinuous;
  updateAnimationDurations(session.model, session.dialog);
}

bool setAnimationFrameRate(AnimationSession& session, int frameRate) {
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

std::optional<PreviewResult> previewAnimation(AnimationSession& session, PreviewForm form) {
  if (!prepareAnimationPreview(session, form)) return std::nullopt;
  const PreviewServices services{session.model, session.settings, session.ui, session.random};
  return previewOrPublish(services, previewType, AnimationName::movie, EditorKind::animation);
}

}  // namespace vimbel
