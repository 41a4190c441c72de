#pragma once
// The Banner editor's document steps: its start, New, the steps after Open,
// and the list of built-in movies ("Slide Show").

#include <array>
#include <string>

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"

namespace vimbel {

inline constexpr const char* bannerTitle = "Banner Ad Vimbel";
inline constexpr const char* bannerTitlePrefix = "Banner Ad Vimbel - ";

inline constexpr std::array<const char*, 2> bannerBuiltInMovieNames = {"", "Slide Show"};
inline constexpr const char* slideShowFile = "b-slides.tv2";

// A fresh editor: the default movie (unless the model holds the Banner movie
// already) shown as New shows it, and nothing modified.
void startBannerEditor(Model& model, BannerDialog& dialog);

// New, once the user agreed to lose changes: an empty model with the default
// movie, screen 1 alone active with a one-second text effect.
void newBannerMovie(Model& model, BannerDialog& dialog);

// After Open loaded a movie: its size becomes the size to resize from and
// the page size, the dialog shows it from screen 1.
void showOpenedBannerMovie(Model& model, BannerDialog& dialog, MovieRecord& movie);

// Replaces the model with the built-in Slide Show from the install folder
// and shows it; the window title, or nothing when the file is missing (the
// user is told "Could not find file,").
std::optional<std::string> loadSlideShow(Model& model, BannerDialog& dialog,
                                         const std::string& installDirectory, Ui& ui,
                                         RandomSource& random);

}  // namespace vimbel
