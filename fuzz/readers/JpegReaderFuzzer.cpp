// The JPEG marker scan and the DefineBitsJPEG2 it leads to, on any bytes.

#include <cstddef>
#include <cstdint>

#include "readers/JpegReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  if (vimbel::scanJpegFrameSize(file)) {
    vimbel::SwfJpegBitmap bitmap(1, {data, data + size});
    vimbel::SwfStream out;
    bitmap.write(out);
  }
  return 0;
}
