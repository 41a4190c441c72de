// The GIF reader with its LZW decoder, on any bytes; the first byte picks
// the transparency mode.

#include <cstddef>
#include <cstdint>

#include "readers/GifReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::SwfCharacterIds ids;
  if (size == 0) return 0;
  const auto loaded = vimbel::decodeGif(ids, {data + 1, size - 1}, "fuzz.gif", data[0] % 5, 255, 255, 255);
  if (loaded) {
    vimbel::SwfStream out;
    loaded->bitmap->write(out);
  }
  return 0;
}
