#include "player/PngExport.h"

#include <QImageWriter>

namespace vimbel::player {

bool savePng(const QImage& image, const std::filesystem::path& path, int level, std::string& error) {
  QImageWriter writer(QString::fromStdString(path.string()), "png");
  // Qt's PNG writer takes a quality of 0 to 100 and turns it into zlib's level
  // as (100 - quality) * 9 / 91; this is the quality that gives the level.
  writer.setQuality(100 - (level * 91 + 8) / 9);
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
