/*
 * Picks a screen's background picture in three steps: a file dialog, a check of the extension, and
 * for JPEGs a probe of the header. Only when all three pass does the screen take the path and
 * type, the remembered folder move, and the movie count as modified.
 */
#include "editors/banner/BannerImage.h"

#include <filesystem>

#include "model/Names.h"
#include "readers/JpegHeaderProbe.h"

namespace vimbel {

namespace {

constexpr int jpegType = 1;
constexpr int gifType = 4;

FileDialogRequest imageDialog(const std::string& folder) {
  FileDialogRequest request;
  request.title = "Select a File";
  request.filters = {{"GIF or JPG Files", "*.jpg;*.jpeg;*.gif;"}, {"All Files *.*", "*.*"}};
  request.defaultExtension = "zua";
  request.initialFolder = folder;
  return request;
}

// A JPEG file the movie can embed: its header reads and it is not progressive.
// The user is told why a file is refused.
bool isEmbeddableJpeg(Ui& ui, const std::string& path) {
  const auto header = probeJpegHeader(path);
  showReaderMessages(ui, header.messages);
  // Reader messages are shown before this check, so a header that fails to read still tells the
  // user why.
  if (!header) return false;
  if (header->progressive) ui.notice("Progressive Mode JPG images not allowed.");
  return !header->progressive;
}

}  // namespace

int bannerImageType(const std::string& path) {
  // Only the file name is searched for a dot, so a dot in a folder name such as "a.b/picture"
  // gives no extension.
  const std::string name = std::filesystem::path(path).filename().string();
  const std::size_t dot = name.rfind('.');
  // A name with no dot, or one ending in a dot, yields an empty extension and so type 0.
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (sameName(extension, "JPG") || sameName(extension, "JPEG")) return jpegType;
  if (sameName(extension, "GIF")) return gifType;
  return 0;
}

bool screenHasImage(const BannerScreen& fields) {
  return !withoutTrailingBlanks(fields.imageFile).empty();
}

bool chooseBannerImage(Model& model, BannerDialog& dialog, int screen, Ui& ui,
                       std::string& imageFolder) {
  const std::optional<std::string> path = ui.openFile(imageDialog(imageFolder));
  if (!path) return false;
  const int type = bannerImageType(*path);
  if (type == 0) {
    ui.notice("You can only select JPG or GIF files");
    return false;
  }
  if (type == jpegType && !isEmbeddableJpeg(ui, *path)) return false;
  // The folder is remembered only after acceptance, so a refused file leaves the next dialog
  // opening where this one did.
  imageFolder = std::filesystem::path(*path).parent_path().string();
  dialog.screen(screen).imageFile = *path;
  dialog.screen(screen).imageType = type;
  model.movieModified = true;
  return true;
}

}  // namespace vimbel
