#pragma once
// What the Publish dialog tells of the SWF file just written: its size and
// the length of its movie, and a warning when a banner passes the limits
// ad networks commonly set.

#include <cstdint>
#include <optional>
#include <string>

namespace vimbel {

struct PublishedMovie {
  std::uintmax_t bytes = 0;
  int frames = 0;
  double frameRate = 0;  // frames per second

  double seconds() const { return frameRate > 0 ? frames / frameRate : 0; }
};

inline constexpr std::uintmax_t bannerByteLimit = 150 * 1024;
inline constexpr double bannerSecondsLimit = 30;

// Reads the size of an uncompressed SWF file and, from its header, the frame
// count and rate; nothing when the file is missing or not such a file.
[[nodiscard]] std::optional<PublishedMovie> readPublishedMovie(const std::string& swfPath);

// "SWF file: 12.3 KB.  Movie length: 4.5 seconds."
std::string publishedMovieText(const PublishedMovie& movie);
// The banner limits the movie passes, as one sentence; empty within them.
std::string bannerLimitWarning(const PublishedMovie& movie);

}  // namespace vimbel
