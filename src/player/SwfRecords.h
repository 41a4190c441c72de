#pragma once
// The small records many tags share: RGB/RGBA colours, RECT, MATRIX and
// CXFORMWITHALPHA.

#include <cstdint>

#include <QColor>
#include <QTransform>

#include "player/SwfBitReader.h"
#include "player/ColourTransform.h"

namespace vimbel::player {

struct TwipsRect {
  std::int32_t xMin = 0;
  std::int32_t xMax = 0;
  std::int32_t yMin = 0;
  std::int32_t yMax = 0;
};

QColor readRgb(SwfBitReader& in);
QColor readRgba(SwfBitReader& in);
// RECT in twips.
TwipsRect readRect(SwfBitReader& in);
// MATRIX: scale and rotate terms are 16.16 fixed point, translation in twips.
QTransform readMatrix(SwfBitReader& in);
ColourTransform readColourTransformWithAlpha(SwfBitReader& in);

}  // namespace vimbel::player
