#pragma once
// A JPEG file embedded whole as a bitmap character (DefineBitsJPEG2), and its
// loader, which scans the file's markers for the frame size and has libjpeg
// decode the file once, so that a damaged picture is not embedded blank.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/Ui.h"
#include "swf/LoadedBitmap.h"
#include "swf/SwfCharacterIds.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfJpegBitmap : public SwfCharacter {
 public:
  // The complete bytes of the JPEG file; they are spliced into the output,
  // not copied.
  SwfJpegBitmap(std::uint16_t id, std::vector<std::uint8_t> data)
      : SwfCharacter(id), data_(std::move(data)) {}
  const std::vector<std::uint8_t>& data() const { return data_; }
  void write(SwfStream& out) const override;

 private:
  std::vector<std::uint8_t> data_;
};

struct JpegFrameSize {
  int width = 0;
  int height = 0;
};

// Finds the frame header of a JPEG file held in memory. Garbage before a
// marker and bad segment lengths are reported and skipped; the end of the
// data is reported as "JPEG file error" and gives nothing.
[[nodiscard]] std::optional<JpegFrameSize> scanJpegFrameSize(Ui& ui, std::span<const std::uint8_t> file);

// The bitmap of a JPEG file, with the next id of `ids`, and its size; nothing
// (and no id taken) when the file cannot be opened or read, or libjpeg finds
// it damaged ("JPEG file error").
[[nodiscard]] std::optional<LoadedBitmap<SwfJpegBitmap>> loadJpegBitmap(Ui& ui, SwfCharacterIds& ids,
                                                                        const std::filesystem::path& path);

}  // namespace vimbel
