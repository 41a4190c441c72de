// The JPEG marker scan and the DefineBitsJPEG2 it leads to, on any bytes.

#include <cstddef>
#include <cstdint>

#include "app/SilentUi.h"
#include "swf/SwfJpegBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::SilentUi ui;
  const std::span<const std::uint8_t> file(data, size);
  if (vimbel::scanJpegFrameSize(ui, file)) {
    vimbel::SwfJpegBitmap bitmap(1, {data, data + size});
    vimbel::SwfStream out;
    bitmap.write(out);
  }
  return 0;
}
