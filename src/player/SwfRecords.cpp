/*
 * Reads the small records that many tags share. Colours are plain bytes, while RECT, MATRIX and
 * CXFORMWITHALPHA are bit fields. Each bit-field reader ends with align(), so the next byte read
 * starts on a whole byte.
 */
#include "player/SwfRecords.h"

namespace vimbel::player {

QColor readRgb(SwfBitReader& in) {
  const int red = in.u8();
  const int green = in.u8();
  const int blue = in.u8();
  return QColor(red, green, blue);
}

QColor readRgba(SwfBitReader& in) {
  QColor colour = readRgb(in);
  colour.setAlpha(in.u8());
  return colour;
}

// A 5-bit width comes first, then four signed fields of that width. For example, width 15 makes
// the record 5 + 60 bits, padded to 9 bytes.
TwipsRect readRect(SwfBitReader& in) {
  const int bits = static_cast<int>(in.ubits(5));
  TwipsRect rect;
  rect.xMin = in.sbits(bits);
  rect.xMax = in.sbits(bits);
  rect.yMin = in.sbits(bits);
  rect.yMax = in.sbits(bits);
  in.align();
  return rect;
}

// The scale and rotate blocks are optional and each has its own 5-bit width; the translation is
// always present. A scale of 0x10000 stored in 17 bits reads as 1.0.
QTransform readMatrix(SwfBitReader& in) {
  constexpr double fixedOne = 65536.0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  double skew0 = 0.0;
  double skew1 = 0.0;
  if (in.ubits(1) != 0) {
    const int bits = static_cast<int>(in.ubits(5));
    scaleX = in.sbits(bits) / fixedOne;
    scaleY = in.sbits(bits) / fixedOne;
  }
  if (in.ubits(1) != 0) {
    const int bits = static_cast<int>(in.ubits(5));
    skew0 = in.sbits(bits) / fixedOne;
    skew1 = in.sbits(bits) / fixedOne;
  }
  const int bits = static_cast<int>(in.ubits(5));
  const double translateX = in.sbits(bits);
  const double translateY = in.sbits(bits);
  in.align();
  // x' = scaleX * x + skew1 * y + translateX; y' = skew0 * x + scaleY * y + translateY.
  return QTransform(scaleX, skew0, skew1, scaleY, translateX, translateY);
}

ColourTransform readColourTransformWithAlpha(SwfBitReader& in) {
  ColourTransform transform;
  // The add flag comes before the mult flag, yet the mult terms are read first. Terms that are
  // absent keep whatever ColourTransform sets them to.
  const bool hasAdd = in.ubits(1) != 0;
  const bool hasMult = in.ubits(1) != 0;
  const int bits = static_cast<int>(in.ubits(4));
  if (hasMult) {
    for (auto& term : transform.mult) term = in.sbits(bits);
  }
  if (hasAdd) {
    for (auto& term : transform.add) term = in.sbits(bits);
  }
  in.align();
  return transform;
}

}  // namespace vimbel::player
