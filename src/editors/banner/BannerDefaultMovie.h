#pragma once
// The movie a new Banner starts from: 468 by 60 pixels at 10 frames a
// second, five one-second screens of "Enter text here" on black.

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"

namespace vimbel {

// The link address every new screen offers until the user types another.
inline constexpr const char* defaultBannerLinkUrl = "http://www.example.com/";

// Builds the Banner movie's records and sets the dialog's movie fields, unless
// a movie named "Banner Vimbel Movie" exists already.
void buildDefaultBannerMovie(Model& model, BannerDialog& dialog);

}  // namespace vimbel
