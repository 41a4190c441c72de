/*
 * Reads the first twelve bytes of a file and matches them against a fixed table of signatures,
 * each checked at its own offset, to name a picture kind the movie cannot hold. The first table
 * entry that matches wins. The notice text is built separately, for the caller to show.
 */
#include "compiler/images/ForeignPicture.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace vimbel {

namespace {

struct PictureSignature {
  std::string_view kind;
  std::size_t offset;
  std::string_view bytes;
};

constexpr PictureSignature signatures[] = {
    {"PNG", 0, "\x89PNG\r\n\x1a\n"},
    {"BMP", 0, "BM"},
    {"TIFF", 0, std::string_view("II*\0", 4)},
    {"TIFF", 0, std::string_view("MM\0*", 4)},
    {"WebP", 8, "WEBP"},
};

}  // namespace

std::optional<std::string> foreignPictureKind(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;  // a folder, a device
  std::ifstream file(path, std::ios::binary);
  char head[12] = {};
  // A file shorter than twelve bytes fails here and gets no kind, even if its first bytes would
  // match.
  if (!file.read(head, sizeof head)) return std::nullopt;
  const std::string_view start(head, sizeof head);
  for (const PictureSignature& signature : signatures) {
    if (start.substr(signature.offset, signature.bytes.size()) == signature.bytes)
      return std::string(signature.kind);
  }
  return std::nullopt;
}

std::string foreignPictureText(const std::string& path, const std::string& kind) {
  return "The picture file \"" + path + "\" is a " + kind + " picture, which a movie cannot hold.";
}

}  // namespace vimbel
