/*
 * Sets up the Banner dialog for a fresh editor or for New, and loads the built-in Slide Show, each
 * ending with screen 1 shown.
 */
#include "editors/banner/BannerDocument.h"

#include "editors/banner/BannerDefaultMovie.h"
#include "editors/banner/BannerModelToDialog.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerScreens.h"
#include "editors/EditorKinds.h"
#include "files/BuiltInMovies.h"
#include "model/Kinds.h"

namespace vimbel {

void resetBannerScreensForNew(const Model& model, BannerDialog& dialog) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& fields = dialog.screen(screen);
    fields.hold = fields.transitionDuration = fields.wait = fields.cleared = 0;
    fields.effectDuration = 1.0f;
    fields.active = screen == 1;
  }
  showScreen(model, dialog, 1);
}

void startBannerEditor(Model& model, BannerDialog& dialog) {
  dialog.movieName = bannerMovieName;
  // Builds nothing when the model already holds the Banner movie; the copy below then reads
  // whatever it holds.
  buildDefaultBannerMovie(model, dialog);
  bannerModelToDialog(model, dialog);
  resetBannerScreensForNew(model, dialog);
  // Cleared last, so the freshly built movie does not count as a change.
  model.movieModified = false;
}

std::optional<std::string> loadSlideShow(Model& model, BannerDialog& dialog,
                                         const std::string& installDirectory, Ui& ui,
                                         RandomSource& random) {
  MovieRecord* movie =
      loadBuiltInMovie(slideShowFile, bannerMovieName, installDirectory, model, ui, random);
  // A missing file leaves the dialog as it was.
  if (movie == nullptr) return std::nullopt;
  dialog.movieName = movie->name;
  model.currentMovieName = movie->name;
  bannerModelToDialog(model, dialog);
  // The loaded size becomes the base that a later resize scales from.
  dialog.previousSize = {dialog.width, dialog.height};
  showScreen(model, dialog, 1);
  return namedEditorTitle(EditorKind::banner, movie->filePath);
}

}  // namespace vimbel
