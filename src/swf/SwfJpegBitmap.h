#pragma once
// A JPEG file embedded whole as a bitmap character (DefineBitsJPEG2). The file
// is read and checked by readers/JpegReader.

#include <cstdint>
#include <vector>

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

}  // namespace vimbel
