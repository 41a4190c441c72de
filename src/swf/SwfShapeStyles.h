#pragma once
// Fill and line styles of a DefineShape3 shape, as plain values. Colours are
// always written as RGBA.

#include <cstdint>
#include <variant>
#include <vector>

#include "swf/SwfRecords.h"

namespace vimbel {

struct SwfSolidFill {
  SwfColour colour;
};

struct SwfGradientRecord {
  int ratio = 0;  // 0..255, position along the gradient
  SwfColour colour;
};

struct SwfGradientFill {
  bool isLinear = true;  // otherwise radial
  SwfMatrix matrix;      // maps the gradient square (-16384..16384 twips) into the shape
  std::vector<SwfGradientRecord> gradient;
};

struct SwfBitmapFill {
  bool isRepeating = true;  // otherwise clipped
  std::uint16_t bitmapId = 0;
  SwfMatrix matrix;  // maps bitmap pixels (one per twip) into the shape
};

using SwfFillStyle = std::variant<SwfSolidFill, SwfGradientFill, SwfBitmapFill>;

struct SwfLineStyle {
  std::uint16_t width = 0;  // twips; 0 is the thinnest line
  SwfColour colour;
};

}  // namespace vimbel
