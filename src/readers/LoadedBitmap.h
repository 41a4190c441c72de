#pragma once
// A bitmap character read from an image file, with the image's size in pixels.

#include <memory>

namespace vimbel {

template <typename Bitmap>
struct LoadedBitmap {
  std::unique_ptr<Bitmap> bitmap;
  int width = 0;
  int height = 0;
};

}  // namespace vimbel
