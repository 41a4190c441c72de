#pragma once
// An 8-bit colour-mapped bitmap character with an RGBA colour table
// (DefineBitsLossless2). The table and pixel rows are kept zlib-compressed.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "swf/SwfCharacterIds.h"
#include "swf/SwfTag.h"

namespace vimbel {

struct RgbaEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  bool operator==(const RgbaEntry&) const = default;
};

class SwfLosslessBitmap : public SwfCharacter {
 public:
  static constexpr int colourMapped = 3;

  // `pixels` holds one colour index per pixel, rows padded to a multiple of
  // 4 bytes. The bitmap has the next id of `ids`; nothing (and no id taken)
  // when compression fails.
  [[nodiscard]] static std::unique_ptr<SwfLosslessBitmap> create(SwfCharacterIds& ids, int width, int height,
                                                                 std::span<const RgbaEntry> colourTable,
                                                                 std::span<const std::uint8_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  int colourTableSize() const { return colourTableSize_; }
  const std::vector<std::uint8_t>& compressed() const { return compressed_; }
  void write(SwfStream& out) const override;

 private:
  // Only `create` can make one: the data must be the compressed table and rows.
  struct Key {
    explicit Key() = default;
  };

 public:
  SwfLosslessBitmap(Key, std::uint16_t id, int width, int height, int colourTableSize,
                    std::vector<std::uint8_t> compressed)
      : SwfCharacter(id), width_(width), height_(height), colourTableSize_(colourTableSize),
        compressed_(std::move(compressed)) {}

 private:

  int width_;
  int height_;
  int colourTableSize_;
  std::vector<std::uint8_t> compressed_;
};

}  // namespace vimbel
