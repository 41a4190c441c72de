/*
 * Finds a width and height among the fixed ad sizes by a linear search, and formats one entry's
 * label for the list.
 */
#include "editors/banner/BannerSizes.h"

namespace vimbel {

int bannerSizeIndex(int width, int height) {
  for (std::size_t i = 0; i < bannerSizes.size(); ++i)
    if (bannerSizes[i].width == width && bannerSizes[i].height == height) return static_cast<int>(i);
  return -1;
}

std::string bannerSizeLabel(const BannerSize& size) {
  return std::to_string(size.width) + " \u00d7 " + std::to_string(size.height) + "  " + size.name;
}

}  // namespace vimbel
