#pragma once
// The picture type an image file's extension stands for, as the Animation
// editor sets it when a file is chosen and when a movie is opened.

#include <string>

namespace vimbel {

// JPG, WMF, ZUA and GIF, letter case aside, give PictureType::jpeg, wmf,
// clipArt and gif; anything else PictureType::unknown.
int pictureTypeOfExtension(const std::string& extension);

}  // namespace vimbel
