#pragma once
// A movie as an HTML5 banner: index.html, the runtime banner.js, the movie's
// data in movie.js and its pictures, as a ZIP file (a target ending in .zip)
// or a folder; and, when asked, a still back-up image of one frame beside it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "export/ExportOutcome.h"
#include "export/html5/BannerData.h"
#include "player/Movie.h"

namespace vimbel::exporting {

// What ad networks commonly accept at most.
inline constexpr std::uintmax_t maxBannerBytes = 150 * 1024;
inline constexpr std::size_t maxBannerFiles = 40;

enum class BackupFormat { png, jpeg };

struct BackupImage {
  int frame = 1;  // from 1, as in PNG frames
  BackupFormat format = BackupFormat::png;
};

struct Html5Options {
  BannerPlayback playback;
  std::optional<BackupImage> backup;
};

// The back-up image's file: the target's name with .png or .jpg.
std::filesystem::path backupImagePath(const std::filesystem::path& target, BackupFormat format);

// The outcome's note tells the package's size and files, and a warning says
// when ad networks would refuse it as too large; it is written all the same.
ExportOutcome exportHtml5(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& target,
                          const Html5Options& options, const ExportProgress& progress);

}  // namespace vimbel::exporting
