#pragma once
// The Banner editor's own steps of its start and of New, and the list of
// built-in movies ("Slide Show").

#include <array>
#include <string>

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"

namespace vimbel {

inline constexpr std::array<const char*, 2> bannerBuiltInMovieNames = {"", "Slide Show"};
inline constexpr const char* slideShowFile = "b-slides.tv2";

// New (and a fresh editor) after the default movie is shown: screen 1
// alone active with a one-second text effect and no other timing, screen 1
// current.
void resetBannerScreensForNew(const Model& model, BannerDialog& dialog);

// A fresh editor as its window starts it: the default movie (unless the
// model holds the Banner movie already) shown as New shows it, nothing
// modified. For code that fills a banner without a window.
void startBannerEditor(Model& model, BannerDialog& dialog);

// Replaces the model with the built-in Slide Show from the install folder
// and shows it; the window title, or nothing when the file is missing (the
// user is told "Could not find file,").
std::optional<std::string> loadSlideShow(Model& model, BannerDialog& dialog,
                                         const std::string& installDirectory, Ui& ui,
                                         RandomSource& random);

}  // namespace vimbel
