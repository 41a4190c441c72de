/*
 * Keeps paths newest first and cuts the list to capacity; add removes any earlier copy of the path
 * before putting it on top.
 */
#include "editors/RecentFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/Ui.h"

namespace vimbel {

RecentFiles::RecentFiles(const std::vector<std::string>& paths) {
  // Re-adding from the last stored path to the first leaves the first stored path on top; empty
  // entries are skipped.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it)
    if (!it->empty()) add(*it);
}

void RecentFiles::add(const std::string& path) {
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > capacity) paths_.resize(capacity);
}

bool RecentFiles::dropMissing(Ui& ui) {
  std::string missing;
  std::erase_if(paths_, [&missing](const std::string& path) {
    std::error_code error;
    // A path that cannot be checked reports an error code instead of throwing and counts as
    // missing.
    if (std::filesystem::is_regular_file(path, error)) return false;
    missing += "\n" + path;
    return true;
  });
  if (missing.empty()) return false;
  ui.notice("These movie files are no longer there and were taken off the list of recent files:" + missing,
            "Notice");
  return true;
}

}  // namespace vimbel
