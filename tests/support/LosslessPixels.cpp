/*
 * Inflates a lossless bitmap's zlib data into a colour table of four bytes per entry followed by
 * pixel rows of one index byte each, and looks pixels up through that table.
 */
#include "support/LosslessPixels.h"

#include <zlib.h>

#include <stdexcept>

namespace vimbel::test {

RgbaEntry LosslessPixels::at(int x, int y) const {
  // rows.at throws for a pixel past the data; an index beyond the table gives transparent black.
  const std::size_t index = rows.at(static_cast<std::size_t>(y) * stride + x);
  return index < table.size() ? table[index] : RgbaEntry{0, 0, 0, 0};
}

LosslessPixels inflateLossless(const SwfLosslessBitmap& bitmap) {
  LosslessPixels result;
  // Rows are padded to a multiple of four bytes: width 40 gives stride 40, width 5 gives 8.
  result.stride = (bitmap.width() + 3) / 4 * 4;
  const std::size_t tableBytes = static_cast<std::size_t>(bitmap.colourTableSize()) * 4;
  // The spare byte catches data that is too long: then either length reaches plain.size() or
  // uncompress reports a full buffer, and both cases throw.
  std::vector<std::uint8_t> plain(tableBytes + static_cast<std::size_t>(result.stride) * bitmap.height() + 1);
  uLongf length = plain.size();
  if (uncompress(plain.data(), &length, bitmap.compressed().data(), bitmap.compressed().size()) != Z_OK ||
      length != plain.size() - 1)
    throw std::runtime_error("lossless data does not inflate to table and rows");
  for (std::size_t i = 0; i < tableBytes; i += 4)
    result.table.push_back({plain[i], plain[i + 1], plain[i + 2], plain[i + 3]});
  result.rows.assign(plain.begin() + tableBytes, plain.begin() + length);
  return result;
}

}  // namespace vimbel::test
