#pragma once
// Fills the Banner dialog from the movie's records, after Open, New and the
// built-in Slide Show.

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"

namespace vimbel {

void bannerModelToDialog(Model& model, BannerDialog& dialog);

}  // namespace vimbel
