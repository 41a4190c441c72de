/*
 * Connects the Animation editor's GUI handlers to the shared Editor framework and to the session
 * commands. Handlers that change fields run their command inside recordWrites and, where the
 * display must follow, ask the desktop to show the fields. The overrides move data between the
 * fields and the model. Both Preview forms go through prepareAnimationPreview before
 * Editor::preview.
 */
#include "editors/animation/AnimationEditor.h"

#include "app/Settings.h"
#include "editors/EditorDesktop.h"
#include "editors/animation/AnimationHelp.h"
#include "editors/animation/AnimationMapping.h"
#include "editors/animation/AnimationRecords.h"
#include "editors/animation/ImageFileChoice.h"
#include "files/BuiltInMovies.h"
#include "model/Kinds.h"

namespace vimbel {

// fields is declared before session_, so it already exists when the session is built from it, the
// model and the services.
AnimationEditor::AnimationEditor(const PreviewServices& services, EditorDesktop& desktop)
    : Editor(EditorKind::animation, AnimationName::movie, services, desktop),
      session_{model(), services.settings, services.ui, services.random, fields} {}

void AnimationEditor::buildDefaultMovie() { buildDefaultAnimationMovie(model(), fields); }

void AnimationEditor::dialogToModel() {
  animationDialogToModel(model(), fields, services().settings.installDirectory);
}

// After Open and a built-in movie the image type follows the first file, and
// the model is brought up to date (a group's files are found again).
void AnimationEditor::modelToDialog() {
  animationModelToDialog(model(), fields);
  refreshImageTypeAndModel(session_);
}

void AnimationEditor::resetAfterNew() {
  // Only the four durations and the tab are reset here, and then the model is rebuilt from the
  // fields.
  fields.wait = 0.0f;
  fields.effect = 2.0f;
  fields.hold = 0.0f;
  fields.cleared = 0.0f;
  fields.currentTab = movieTab;
  dialogToModel();
}

void AnimationEditor::chooseBuiltInMovie(int entry) {
  markModified();
  if (entry == 0) {
    newMovie();
    return;
  }
  // Other entries outside 1 and 2 do nothing beyond marking the movie changed, which keeps the
  // index inside animationBuiltInFiles.
  if (entry < 0 || entry > 2) return;
  if (MovieRecord* movie =
          loadBuiltInMovie(animationBuiltInFiles[entry], movieName(), services().settings.installDirectory,
                           model(), services().ui, services().random)) {
    takeOpenedMovie(*movie);
  }
  // Marked again after takeOpenedMovie, so the loaded built-in movie counts as changed.
  markModified();
  // A file that could not be read leaves the model empty: the fields make the movie again.
  refreshImageTypeAndModel(session_);
  desktop().showFields();
}

void AnimationEditor::chooseSelectionMethod(int method) {
  recordWrites([&] { vimbel::chooseSelectionMethod(session_, method); });
  desktop().showFields();
  // An open help window switches to the help for the newly chosen method.
  if (desktop().helpWindowOpen()) showImageHelp();
}

void AnimationEditor::chooseImageForBox(int box) {
  recordWrites([&] { vimbel::chooseImageForBox(session_, box); });
  desktop().showFields();
}

void AnimationEditor::leaveImageBox(int box, const std::string& previous) {
  recordWrites([&] { vimbel::leaveImageBox(session_, box, previous); });
}

// Passing through the boxes without a new size changes nothing.
void AnimationEditor::leaveSizeBox() {
  if (MovieSize{fields.width, fields.height} != fields.previousSize) resizeMovie(fields.width, fields.height);
}

bool AnimationEditor::leaveFrameRateBox(int frameRate) {
  // An unchanged rate returns true without calling recordWrites or marking the movie changed.
  if (frameRate == fields.frameRate) return true;
  bool set = false;
  // set is captured by reference, so the result of the check survives the recordWrites callback.
  recordWrites([&] { set = setAnimationFrameRate(session_, frameRate); });
  return set;
}

void AnimationEditor::leaveTimingBox() { updateAnimationDurations(model(), fields); }

void AnimationEditor::chooseLoopsMode(int mode) {
  recordWrites([&] { vimbel::chooseLoopsMode(session_, mode); });
}

bool AnimationEditor::chooseBackgroundColour() {
  // The movie is marked changed before the colour dialog opens, whatever the user then chooses.
  markModified();
  return chooseColour(fields.background);
}

void AnimationEditor::previewChecked(PreviewForm form) {
  // A failed check ends here with no preview, after its notice has been shown.
  if (prepareAnimationPreview(session_, form)) Editor::preview();
}

void AnimationEditor::previewButton() { previewChecked(PreviewForm::button); }

void AnimationEditor::preview() { previewChecked(PreviewForm::menu); }

PathEditor AnimationEditor::pathEditor() const {
  return PathEditor::forEffect(fields.pathType, model(), AnimationName::path);
}

void AnimationEditor::showImageHelp() {
  const AnimationHelpText help = animationImageHelp(fields.selectionMethod);
  showHelp(help.caption, help.text);
}

void AnimationEditor::showTabHelp() {
  const AnimationHelpText help = animationTabHelp(fields.currentTab);
  showHelp(help.caption, help.text);
}

void AnimationEditor::selectTab(int tab) {
  fields.currentTab = tab;
  // currentTab is set first, so showTabHelp reads the new tab.
  if (desktop().helpWindowOpen()) showTabHelp();
}

}  // namespace vimbel
