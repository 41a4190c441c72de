#include "editors/banner/BannerDocument.h"

#include "editors/banner/BannerDefaultMovie.h"
#include "editors/banner/BannerModelToDialog.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerScreens.h"
#include "files/BuiltInMovies.h"

namespace vimbel {

namespace {

void resetForNew(const Model& model, BannerDialog& dialog) {
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& fields = dialog.screen(screen);
    fields.hold = fields.transitionDuration = fields.wait = fields.cleared = 0;
    fields.effectDuration = 1.0f;
    fields.active = screen == 1;
  }
  showScreen(model, dialog, 1);
}

}  // namespace

void startBannerEditor(Model& model, BannerDialog& dialog) {
  dialog.movieName = bannerMovieName;
  buildDefaultBannerMovie(model, dialog);
  bannerModelToDialog(model, dialog);
  resetForNew(model, dialog);
  model.movieModified = false;
}

void newBannerMovie(Model& model, BannerDialog& dialog) {
  model.clear();
  dialog = BannerDialog{};
  startBannerEditor(model, dialog);
}

void showOpenedBannerMovie(Model& model, BannerDialog& dialog, MovieRecord& movie) {
  dialog.movieName = movie.name;
  dialog.previousWidth = movie.htmlWidth = movie.width;
  dialog.previousHeight = movie.htmlHeight = movie.height;
  model.currentMovieName = movie.name;
  bannerModelToDialog(model, dialog);
  showScreen(model, dialog, 1);
}

std::optional<std::string> loadSlideShow(Model& model, BannerDialog& dialog,
                                         const std::string& installDirectory, Ui& ui,
                                         RandomSource& random) {
  MovieRecord* movie =
      loadBuiltInMovie(slideShowFile, bannerMovieName, installDirectory, model, ui, random);
  if (movie == nullptr) return std::nullopt;
  dialog.movieName = movie->name;
  model.currentMovieName = movie->name;
  bannerModelToDialog(model, dialog);
  dialog.previousWidth = dialog.width;
  dialog.previousHeight = dialog.height;
  showScreen(model, dialog, 1);
  return std::string(bannerTitlePrefix) + movie->filePath;
}

}  // namespace vimbel
