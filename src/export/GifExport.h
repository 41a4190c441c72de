#pragma once
// A movie as an animated GIF: colours reduced to 256 by libimagequant, the
// file written by giflib.

#include <filesystem>
#include <memory>

#include "export/ExportOutcome.h"
#include "player/Movie.h"

namespace vimbel::exporting {

struct GifOptions {
  // One palette for the whole movie (two passes over the frames: smaller
  // files, no colour flicker) instead of one per frame (closer colours).
  bool sharedPalette = false;
  // Plays again from the start after the last frame, without end.
  bool loop = true;
};

ExportOutcome exportGif(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& path,
                        const GifOptions& options, const ExportProgress& progress);

}  // namespace vimbel::exporting
