#pragma once
// Pictures of frames as PNG files, as `vimbel-cli render` and the exports write them.

#include <filesystem>
#include <string>

#include <QImage>

#include "player/Player.h"

namespace vimbel::player {

// zlib's levels: 0 stores, 9 packs hardest. Drawing a frame takes a few
// milliseconds and the default level costs several times that, so frames are
// written at level 1 unless asked otherwise.
inline constexpr int fastPngLevel = 1;
inline constexpr int maxPngLevel = 9;

// Writes the picture as a PNG file at the compression level (0 to 9), whatever
// the path's extension; false with a reason on failure.
[[nodiscard]] bool savePng(const QImage& image, const std::filesystem::path& path, int level, std::string& error);

// Writes the player's current frame at the scale; false with a reason on failure.
[[nodiscard]] bool saveFramePng(Player& player, double scale, const std::filesystem::path& path, int level, std::string& error);

}  // namespace vimbel::player
