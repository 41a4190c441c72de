#include "compiler/images/PictureFile.h"

#include "compiler/images/ForeignPicture.h"
#include "platform/Ui.h"
#include "swf/GifBitmapLoader.h"
#include "swf/SwfJpegBitmap.h"
#include "swf/SwfMovie.h"

namespace vimbel {

namespace {

template <typename Bitmap>
AddedPicture addBitmap(SwfMovie& swf, LoadedBitmap<Bitmap> loaded) {
  const AddedPicture added{loaded.bitmap->characterId(), loaded.width, loaded.height};
  swf.addTag(std::move(loaded.bitmap));
  return added;
}

}  // namespace

std::string resolveImagePath(const std::filesystem::path& installDirectory, const std::string& path) {
  if (path.empty() || installDirectory.empty()) return path;
  const std::filesystem::path given(path);
  if (given.is_absolute()) return path;
  return (installDirectory / given).string();
}

std::optional<AddedPicture> addPicture(SwfMovie& swf, Ui& ui, const PictureOptions& picture) {
  if (picture.path.empty()) return std::nullopt;
  if (const std::optional<std::string> kind = foreignPictureKind(picture.path)) {
    ui.notice(foreignPictureText(picture.path, *kind));
    return std::nullopt;
  }
  if (picture.type == PictureType::gif) {
    auto loaded = loadGifBitmap(ui, swf.characterIds(), picture.path, picture.gifTransparencyMode,
                                picture.gifKeyColour[0], picture.gifKeyColour[1],
                                picture.gifKeyColour[2]);
    if (!loaded || !loaded->bitmap) return std::nullopt;
    return addBitmap(swf, std::move(*loaded));
  }
  if (picture.type == PictureType::jpeg) {
    auto loaded = loadJpegBitmap(ui, swf.characterIds(), picture.path);
    if (!loaded || !loaded->bitmap) return std::nullopt;
    return addBitmap(swf, std::move(*loaded));
  }
  return std::nullopt;
}

}  // namespace vimbel
