#pragma once
// Decodes the pictures of DefineBitsJPEG2 and DefineBitsLossless2 into
// premultiplied ARGB images. Sizes are bounded so that a hostile file cannot
// ask for an enormous picture.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <QImage>

namespace vimbel::player {

// The largest picture decoded, in pixels.
inline constexpr std::int64_t maxBitmapPixels = 4096 * 4096;

// An image, or the reason it could not be decoded.
using DecodedBitmap = std::variant<QImage, std::string>;

// The JPEG file that the data of a DefineBitsJPEG2 tag (after the id) holds:
// its streams joined into one, without the second end-of-image marker that
// writers may add after the file's own.
std::vector<std::uint8_t> jpegFileOf(std::span<const std::uint8_t> data);

// The JPEG data of a DefineBitsJPEG2 tag (after the id). The tag may start with
// the bytes FF D9 FF D8 and may hold its tables and its picture as two JPEG
// streams; both are put together before decoding.
DecodedBitmap decodeJpeg(std::span<const std::uint8_t> data);

// The rest of a DefineBitsLossless2 tag (after the id): format, size, colour
// table size and the zlib data. Colour-mapped entries are straight RGBA;
// 32-bit pixels are premultiplied ARGB.
DecodedBitmap decodeLossless2(std::span<const std::uint8_t> body);

}  // namespace vimbel::player
