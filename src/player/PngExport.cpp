#include "player/PngExport.h"

namespace vimbel::player {

bool saveFramePng(Player& player, double scale, const std::filesystem::path& path, std::string& error) {
  const QImage image = player.renderImage(scale);
  if (image.isNull()) {
    error = "The picture of the frame at scale " + std::to_string(scale) + " is too large or empty.";
    return false;
  }
  if (!image.save(QString::fromStdString(path.string()), "PNG")) {
    error = "Cannot write " + path.string() + ".";
    return false;
  }
  return true;
}

}  // namespace vimbel::player
