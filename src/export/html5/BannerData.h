#pragma once
// A movie as the HTML5 banner runtime reads it: its characters (shapes as
// path strings with their fills and lines, pictures as files, buttons with
// their states and actions) and, frame by frame, the changes of its display
// list and its actions, in a compact script, movie.js.

#include <cstdint>
#include <string>
#include <vector>

#include "player/Movie.h"

namespace vimbel::exporting {

struct PackageFile {
  std::string name;  // inside the package, with forward slashes
  std::vector<std::uint8_t> data;
};

struct BannerPlayback {
  bool loop = true;          // back to the first frame after the last
  int stopAfterSeconds = 30;  // the movie stops for good after this long; 0: never
};

struct BannerData {
  PackageFile script;                 // movie.js
  std::vector<PackageFile> pictures;  // JPEG pictures as they are, the others as PNG
  // The address of the movie's link: the first address a button opens, else
  // the first a frame opens; empty when there is none. Wherever the movie
  // opens it, the page opens clickTag instead, so that an ad network can
  // put its own address there.
  std::string clickTag;
};

BannerData bannerData(const player::Movie& movie, const BannerPlayback& playback);

}  // namespace vimbel::exporting
