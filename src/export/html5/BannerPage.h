#pragma once
// index.html of an HTML5 banner: the ad-size meta tag that ad networks read,
// the clickTag variable they fill with their landing address, the canvas and
// the two scripts.

#include <string>

namespace vimbel::exporting {

struct BannerPageInfo {
  std::string title;
  int width = 0;
  int height = 0;
  std::string clickTag;
};

std::string bannerPage(const BannerPageInfo& info);

}  // namespace vimbel::exporting
