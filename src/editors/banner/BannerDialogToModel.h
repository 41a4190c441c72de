#pragma once
// Copies the Banner dialog into the movie's records, as every preview, save
// and save-as does first.

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"

namespace vimbel {

void bannerDialogToModel(Model& model, BannerDialog& dialog);

}  // namespace vimbel
