/*
 * Turns picture options into a bitmap tag in the movie. The file is first checked for a foreign
 * picture kind, then read by the GIF or JPEG reader according to its type. The reader's bitmap is
 * added, and its id and pixel size are returned for the shape that fills with it.
 */
#include "compiler/images/PictureFile.h"

#include "compiler/images/ForeignPicture.h"
#include "platform/Ui.h"
#include "readers/GifReader.h"
#include "readers/JpegReader.h"
#include "swf/SwfMovie.h"

namespace vimbel {

namespace {

// The picture the reader made, added to the movie; what the reader said about
// the file goes to the user first.
template <typename Bitmap>
std::optional<AddedPicture> addBitmap(SwfMovie& swf, Ui& ui, ReadResult<LoadedBitmap<Bitmap>> read) {
  showReaderMessages(ui, read.messages);
  if (!read || !read->bitmap) return std::nullopt;
  // The id and size are taken before the bitmap is moved into the movie, after which read->bitmap
  // can no longer be relied on.
  const AddedPicture added{read->bitmap->characterId(), read->width, read->height};
  swf.addTag(std::move(read->bitmap));
  return added;
}

}  // namespace

std::string resolveImagePath(const std::filesystem::path& installDirectory, const std::string& path) {
  // With no install directory, a relative path stays relative to the working directory.
  if (path.empty() || installDirectory.empty()) return path;
  const std::filesystem::path given(path);
  if (given.is_absolute()) return path;
  return (installDirectory / given).string();
}

std::optional<AddedPicture> addPicture(SwfMovie& swf, Ui& ui, const PictureOptions& picture) {
  if (picture.path.empty()) return std::nullopt;
  // The foreign-kind check comes first, so a PNG or similar file gets a notice naming its kind; a
  // type that is neither GIF nor JPEG gives none without a notice.
  if (const std::optional<std::string> kind = foreignPictureKind(picture.path)) {
    ui.notice(foreignPictureText(picture.path, *kind));
    return std::nullopt;
  }
  if (picture.type == PictureType::gif) {
    return addBitmap(swf, ui,
                     readGifFile(swf.characterIds(), picture.path, picture.gifTransparencyMode, picture.gifKeyColour[0],
                                 picture.gifKeyColour[1], picture.gifKeyColour[2]));
  }
  if (picture.type == PictureType::jpeg) return addBitmap(swf, ui, readJpegFile(swf.characterIds(), picture.path));
  return std::nullopt;
}

}  // namespace vimbel
