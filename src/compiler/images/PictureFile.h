#pragma once
// Pictures of figures, picture objects, image sequences and backgrounds: the
// file is read and its bitmap tag added to the movie, ahead of the shape that
// fills with it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/Kinds.h"

namespace vimbel {

class SwfMovie;
class Ui;

struct PictureOptions {
  std::string path;
  int type = PictureType::jpeg;  // JPEG or GIF; other types cannot be read
  int gifTransparencyMode = 0;
  std::array<int, 3> gifKeyColour{};
};

struct AddedPicture {
  std::uint16_t bitmapId = 0;
  int width = 0;  // pixels
  int height = 0;
};

// A relative path (as the built-in movies hold) names a file under the
// install directory; an absolute or empty path is kept.
std::string resolveImagePath(const std::filesystem::path& installDirectory, const std::string& path);

// None when the file cannot be read as a picture of its type (the reader may
// already have told the user why, as for a GIF of too few colours).
std::optional<AddedPicture> addPicture(SwfMovie& swf, Ui& ui, const PictureOptions& picture);

}  // namespace vimbel
