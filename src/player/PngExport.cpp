#include "player/PngExport.h"

#include <QImageWriter>

namespace vimbel::player {

bool savePng(const QImage& image, const std::filesystem::path& path, int level, std::string& error) {
  QImageWriter writer(QString::fromStdString(path.string()), "png");
  writer.setCompression(level);
  if (!writer.write(image)) {
    error = "Cannot write " + path.string() + ".";
    return false;
  }
  return true;
}

bool saveFramePng(Player& player, double scale, const std::filesystem::path& path, int level, std::string& error) {
  const QImage image = player.renderImage(scale);
  if (image.isNull()) {
    error = "The picture of the frame at scale " + std::to_string(scale) + " is too large or empty.";
    return false;
  }
  return savePng(image, path, level, error);
}

}  // namespace vimbel::player
