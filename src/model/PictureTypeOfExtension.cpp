/*
 * Maps an extension to its picture type by a fixed four-entry table.
 */
#include "model/PictureTypeOfExtension.h"

#include <utility>

#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

int pictureTypeOfExtension(const std::string& extension) {
  const std::pair<const char*, int> types[] = {{"JPG", PictureType::jpeg},
                                               {"WMF", PictureType::wmf},
                                               {"ZUA", PictureType::clipArt},
                                               {"GIF", PictureType::gif}};
  // sameName makes "jpg" and "Jpg" match, but the extension must come without its dot: ".JPG" or
  // "JPEG" give unknown.
  for (const auto& [name, type] : types)
    if (sameName(extension, name)) return type;
  return PictureType::unknown;
}

}  // namespace vimbel
