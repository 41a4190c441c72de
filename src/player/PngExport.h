#pragma once
// Pictures of frames as PNG files, as `vimbel-cli render` writes them.

#include <filesystem>
#include <string>

#include "player/Player.h"

namespace vimbel::player {

// Writes the player's current frame at the scale; false with a reason on failure.
bool saveFramePng(Player& player, double scale, const std::filesystem::path& path, std::string& error);

}  // namespace vimbel::player
