#pragma once
// Where the self-hosted web player for published pages (the npm package
// @ruffle-rs/ruffle) is installed. It is never part of the sources and never
// fetched at run time: `cmake --install` puts it in ../share/vimbel-web-player
// beside the program's folder, and scripts/setup-debian.sh in
// /usr/local/share/vimbel-web-player, where a program run from its build tree
// finds it.

#include <filesystem>
#include <optional>

namespace vimbel {

struct InstallEnvironment;

// The setup script's folder.
inline constexpr const char* setupWebPlayerFolder = "/usr/local/share/vimbel-web-player";

// The first of the two folders that holds the player's ruffle.js; nothing when
// the web player is not installed.
std::optional<std::filesystem::path> findWebPlayerFolder(const InstallEnvironment& environment);

}  // namespace vimbel
