#pragma once
// The LZW decoder of GIF image data: variable-width codes (up to 12 bits),
// least significant bit first, spread over length-prefixed data sub-blocks.

#include <cstdint>
#include <functional>
#include <span>

#include "platform/ByteReader.h"

namespace vimbel {

// Decodes from the first sub-block up to the end code, handing each decoded
// string to `sink`. False on a malformed code, a zero-length sub-block or
// the end of the data before the end code. The minimum code size is 2..8.
[[nodiscard]] bool decodeGifLzw(ByteReader& in, int minimumCodeSize,
                                const std::function<void(std::span<const std::uint8_t>)>& sink);

}  // namespace vimbel
