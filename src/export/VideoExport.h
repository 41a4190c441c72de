#pragma once
// A movie as a video, encoded by libavcodec and written by libavformat: VP9
// in WebM, H.264 in MP4, at the movie's frame rate.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "export/ExportOutcome.h"
#include "player/Movie.h"

namespace vimbel::exporting {

struct VideoFormat {
  std::string container;  // libavformat's muxer name
  std::string encoder;    // libavcodec's encoder name
  bool evenSize = false;  // the encoder takes only even widths and heights
};

// The format of a .webm or .mp4 file (letter case ignored); nothing for other names.
std::optional<VideoFormat> videoFormatOf(const std::filesystem::path& path);

// Odd sizes that the encoder cannot take are padded by one row or column
// repeating the last, so that nothing of the picture is lost.
ExportOutcome exportVideo(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& path,
                          const VideoFormat& format, const ExportProgress& progress);

}  // namespace vimbel::exporting
