#include "preview/WebPlayer.h"

#include <filesystem>

namespace vimbel {

namespace fs = std::filesystem;

bool copyWebPlayer(const std::string& installedFolder, const std::string& publishFolder) {
  const fs::path target = fs::path(publishFolder) / webPlayerFolderName;
  std::error_code error;
  fs::create_directories(target, error);
  if (error) return false;
  for (fs::directory_iterator it(installedFolder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() == ".map") continue;
    fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::overwrite_existing, error);
  }
  return !error;
}

std::string pageWithWebPlayer(const std::string& page) {
  // The page asks for the movie to play at once (PLAY=true), as the plug-in
  // did. The player's own default waits for the browser to allow sound and
  // otherwise covers the movie with a play button; the sound starts instead
  // at the visitor's first click on the page.
  const std::string line =
      std::string("<script>window.RufflePlayer = {config: {autoplay: \"on\", unmuteOverlay: \"hidden\"}};</script>\n") +
      "<script src=\"" + webPlayerFolderName + "/ruffle.js\"></script>\n";
  const std::size_t headEnd = page.find("</HEAD>");
  std::string result = page;
  result.insert(headEnd == std::string::npos ? 0 : headEnd, line);
  return result;
}

}  // namespace vimbel
