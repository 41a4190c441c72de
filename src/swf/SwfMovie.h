#pragma once
// The tags of one movie in file order, the ids of its characters, and the
// writing of the SWF file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "swf/SwfCharacterIds.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfMovie {
 public:
  // Appends a tag (definitions included); a ShowFrame also counts a frame.
  // Returns the tag, which the movie keeps until it is destroyed.
  SwfTag& addTag(std::unique_ptr<SwfTag> tag);

  std::uint16_t frameCount() const { return frameCount_; }
  const std::vector<std::unique_ptr<SwfTag>>& tags() const { return tags_; }

  // Every character of this movie takes its id here.
  SwfCharacterIds& characterIds() { return characterIds_; }
  // More characters than an SWF file can number: the movie cannot be written.
  bool overfull() const { return characterIds_.overfull(); }

  // Writes an uncompressed SWF 4 file: header, the tags in the order they
  // were added, End. Width and height in twips, rate in frames per second
  // (1..255). The file is replaced whole: false, with any earlier file kept and
  // nothing partial left, when it cannot be written or the movie is overfull.
  [[nodiscard]] bool writeFile(const std::filesystem::path& path, std::int32_t width, std::int32_t height,
                               int rate) const;
  // The same bytes to any stream; false, and nothing written, when overfull.
  [[nodiscard]] bool writeTo(std::ostream& out, std::int32_t width, std::int32_t height, int rate) const;

 private:
  std::vector<std::unique_ptr<SwfTag>> tags_;
  std::uint16_t frameCount_ = 0;
  SwfCharacterIds characterIds_;
};

}  // namespace vimbel
