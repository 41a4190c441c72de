#pragma once
// The publish option "Include a web player": a copy of the installed web
// player in a folder beside the page, and two script lines in the page, so
// that the page plays the movie in today's browsers without a plug-in. The
// page without the option keeps its bytes.

#include <string>

namespace vimbel {

// The folder beside the page that holds the copy.
inline constexpr const char* webPlayerFolderName = "web-player";

// Copies the player's files (source maps left out) from the installed folder
// into publishFolder/web-player; false when any could not be copied.
[[nodiscard]] bool copyWebPlayer(const std::string& installedFolder, const std::string& publishFolder);

// The page with the lines that set up and load the copied player, added at
// the end of its head.
std::string pageWithWebPlayer(const std::string& page);

}  // namespace vimbel
