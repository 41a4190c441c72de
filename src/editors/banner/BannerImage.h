#pragma once
// Choosing a screen's background picture: a JPEG or GIF file, never a
// progressive JPEG (the movie format cannot show one).

#include <string>

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"
#include "platform/Ui.h"

namespace vimbel {

// The image type of a picture file from its extension (letter case
// ignored): 1 for .jpg and .jpeg, 4 for .gif, 0 for anything else.
int bannerImageType(const std::string& path);

// Whether the screen's image box names a picture (blanks alone do not).
bool screenHasImage(const BannerScreen& fields);

// Lets the user pick the screen's picture, starting in imageFolder. A wrong
// type or a progressive JPEG is refused with a notice and changes nothing;
// otherwise the screen takes the file and imageFolder becomes its folder.
// Returns whether the screen changed.
bool chooseBannerImage(Model& model, BannerDialog& dialog, int screen, Ui& ui,
                       std::string& imageFolder);

}  // namespace vimbel
