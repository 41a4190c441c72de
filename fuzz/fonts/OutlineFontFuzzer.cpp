// Font files are outside input: whatever bytes a font holds, opening it and
// reading its widths, metrics and glyph outlines never crashes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fonts/OutlineFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto font = vimbel::OutlineFont::openMemory(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                                                    data[0]);
  if (!font) return 0;
  vimbel::AbcTable widths{};
  font->abcWidths(widths);
  for (int byte = 0; byte < 256; ++byte) font->glyphOutline(static_cast<std::uint8_t>(byte));
  return 0;
}
