/*
 * Looks for the web player's ruffle.js first beside the installed program, then in the setup
 * script's fixed folder, and gives the first folder that holds it.
 */
#include "app/WebPlayerFolder.h"

#include <vector>

#include "app/InstallFolder.h"

namespace vimbel {

std::optional<std::filesystem::path> findWebPlayerFolder(const InstallEnvironment& environment) {
  std::vector<std::filesystem::path> candidates;
  // Without a known executable only the fixed folder is tried.
  if (!environment.executable.empty()) {
    candidates.push_back(
        (environment.executable.parent_path() / ".." / "share" / "vimbel-web-player").lexically_normal());
  }
  candidates.emplace_back(setupWebPlayerFolder);
  for (const auto& folder : candidates) {
    std::error_code error;
    // A check that fails with an error counts as not found.
    if (std::filesystem::is_regular_file(folder / "ruffle.js", error)) return folder;
  }
  return std::nullopt;
}

}  // namespace vimbel
