#pragma once
// A movie's frames as numbered PNG files in a folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/ExportOutcome.h"
#include "player/Movie.h"

namespace vimbel::exporting {

// The file of one frame in the folder: frame-0001.png and so on.
std::filesystem::path pngFramePath(const std::filesystem::path& folder, int frame);

// Writes the frames (ascending, from 1) into the folder, creating it when
// missing, at the PNG compression level (0 to 9).
ExportOutcome exportPngFrames(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& folder,
                              const std::vector<int>& frames, int level, const ExportProgress& progress);

}  // namespace vimbel::exporting
