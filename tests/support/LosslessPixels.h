#pragma once
// Reads a lossless bitmap's compressed colour table and pixel rows back.

#include <cstdint>
#include <vector>

#include "swf/SwfLosslessBitmap.h"

namespace vimbel::test {

struct LosslessPixels {
  std::vector<RgbaEntry> table;
  std::vector<std::uint8_t> rows;  // stride bytes per row
  int stride = 0;

  // The colour of pixel (x, y) as red, green, blue, alpha.
  RgbaEntry at(int x, int y) const;
};

LosslessPixels inflateLossless(const SwfLosslessBitmap& bitmap);

}  // namespace vimbel::test
