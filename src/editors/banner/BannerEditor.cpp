/*
 * Connects the Banner editor's handlers to the banner functions, passing each one the model and
 * the fields. Handlers that may write records run inside recordWrites. The protected overrides
 * supply the banner steps of the Editor's document cycle: the default movie, the copies each way
 * and the reset after New.
 */
#include "editors/banner/BannerEditor.h"

#include "app/Settings.h"
#include "editors/EditorDesktop.h"
#include "editors/banner/BannerDefaultMovie.h"
#include "editors/banner/BannerDialogToModel.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerHelp.h"
#include "editors/banner/BannerImage.h"
#include "editors/banner/BannerModelToDialog.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerScreens.h"
#include "editors/banner/BannerSizes.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "model/Kinds.h"

namespace vimbel {

BannerEditor::BannerEditor(const PreviewServices& services, EditorDesktop& desktop)
    : Editor(EditorKind::banner, bannerMovieName, services, desktop) {}

void BannerEditor::selectScreen(int screen) { showScreen(model(), fields, screen); }

void BannerEditor::chooseTextEffect(int screen, int index) {
  recordWrites([&] { chooseBannerTextEffect(model(), fields, screen, index); });
}

void BannerEditor::leaveTimingBox() {
  // Totals are recomputed from the timing boxes before the movie is marked changed.
  updateScreenTotals(model(), fields);
  markModified();
}

void BannerEditor::leaveSizeBox() { resizeMovie(fields.width, fields.height); }

void BannerEditor::chooseSize(int index) {
  // An index outside bannerSizes is ignored, leaving the size as it was.
  if (index < 0 || index >= static_cast<int>(bannerSizes.size())) return;
  fields.width = bannerSizes[static_cast<std::size_t>(index)].width;
  fields.height = bannerSizes[static_cast<std::size_t>(index)].height;
  leaveSizeBox();
  // Redisplays the fields so the Width and Height boxes show the chosen size.
  desktop().showFields();
}

bool BannerEditor::chooseImage(int screen) {
  bool chosen = false;
  recordWrites([&] {
    // The result is carried out of the lambda through chosen, since recordWrites takes the work as
    // a callback.
    chosen = chooseBannerImage(model(), fields, screen, services().ui, services().settings.imageFolder);
  });
  return chosen;
}

bool BannerEditor::chooseScreenColour() {
  bool chosen = false;
  recordWrites([&] { chosen = vimbel::chooseScreenColour(model(), fields, services().ui); });
  return chosen;
}

bool BannerEditor::chooseMovieBackground() {
  bool chosen = false;
  recordWrites([&] { chosen = vimbel::chooseMovieBackground(model(), fields, services().ui); });
  return chosen;
}

ObjectRecord* BannerEditor::beginTextEdit(int screen) {
  return beginScreenTextEdit(model(), fields, screen);
}

void BannerEditor::endTextEdit(int screen, const std::string& text) {
  endScreenTextEdit(model(), fields, screen, text);
}

// The path editor's kind follows the screen's text effect, and it works on that screen's Path
// effect record.
PathEditor BannerEditor::pathEditor(int screen) const {
  return PathEditor::forEffect(bannerPathKind(fields.screen(screen).textEffect), model(),
                               bannerRecordName("Path", screen));
}

void BannerEditor::chooseBuiltInMovie(int index) {
  fields.builtInMovie = index;
  markModified();
  // Index 0 is the empty entry; the movie is marked modified before either branch.
  if (index == 0) {
    newMovie();
    return;
  }
  const std::optional<std::string> title = loadSlideShow(
      model(), fields, services().settings.installDirectory, services().ui, services().random);
  // The fields are shown whether or not the load worked; the title changes only when it did.
  desktop().showFields();
  if (title) desktop().showTitle(*title);
}

void BannerEditor::showObjectHelp() { showHelp(bannerObjectHelp.caption, bannerObjectHelp.text); }

void BannerEditor::showTimingHelp() { showHelp(bannerTimingHelp.caption, bannerTimingHelp.text); }

void BannerEditor::buildDefaultMovie() { buildDefaultBannerMovie(model(), fields); }

void BannerEditor::dialogToModel() { bannerDialogToModel(model(), fields); }

void BannerEditor::modelToDialog() {
  // The name is reset to the Banner movie's before copying, as startBannerEditor does.
  fields.movieName = bannerMovieName;
  bannerModelToDialog(model(), fields);
  showScreen(model(), fields, 1);
}

void BannerEditor::resetAfterNew() { resetBannerScreensForNew(model(), fields); }

}  // namespace vimbel
