#pragma once
// A movie holds JPEG and GIF pictures only. A file of another picture kind
// named as a picture (a PNG, say, in a movie file written by hand) is told
// apart by its first bytes, so that the notice can say what it is.

#include <optional>
#include <string>

namespace vimbel {

// "PNG", "BMP", "TIFF" or "WebP" when the file begins as such a picture does;
// nothing for JPEG, GIF, other files and files that cannot be read.
std::optional<std::string> foreignPictureKind(const std::string& path);

// "The picture file "PATH" is a PNG picture, which a movie cannot hold."
std::string foreignPictureText(const std::string& path, const std::string& kind);

}  // namespace vimbel
