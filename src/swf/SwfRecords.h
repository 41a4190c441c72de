#pragma once
// The core records that many tags share, as plain values. Their encodings
// (with every bit width derived from the values) are in SwfRecordWriter.h.

#include <cstdint>

namespace vimbel {

// RGB or RGBA colour; channels 0..255.
struct SwfColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 255;
  bool hasAlpha = false;

  SwfColour() = default;
  SwfColour(int red, int green, int blue) : red(red), green(green), blue(blue) {}
  SwfColour(int red, int green, int blue, int alpha)
      : red(red), green(green), blue(blue), alpha(alpha), hasAlpha(true) {}
  bool operator==(const SwfColour&) const = default;
};

// RECT in twips.
struct SwfRect {
  std::int32_t xMin = 0;
  std::int32_t yMin = 0;
  std::int32_t xMax = 0;
  std::int32_t yMax = 0;

  SwfRect() = default;
  SwfRect(std::int32_t xMin, std::int32_t yMin, std::int32_t xMax, std::int32_t yMax)
      : xMin(xMin), yMin(yMin), xMax(xMax), yMax(yMax) {}
  bool operator==(const SwfRect&) const = default;
};

// MATRIX: scale and rotate/skew terms in 16.16 fixed point, translation in twips.
// The default is the identity with both optional parts present, as every
// placement of this program writes it.
struct SwfMatrix {
  static constexpr std::int32_t one = 0x10000;

  bool hasScale = true;
  std::int32_t scaleX = one;
  std::int32_t scaleY = one;
  bool hasRotate = true;
  std::int32_t rotateSkew0 = 0;
  std::int32_t rotateSkew1 = 0;
  std::int32_t translateX = 0;
  std::int32_t translateY = 0;

  SwfMatrix() = default;
  SwfMatrix(bool hasScale, std::int32_t scaleX, std::int32_t scaleY, bool hasRotate,
            std::int32_t rotateSkew0, std::int32_t rotateSkew1, std::int32_t translateX,
            std::int32_t translateY)
      : hasScale(hasScale), scaleX(scaleX), scaleY(scaleY), hasRotate(hasRotate),
        rotateSkew0(rotateSkew0), rotateSkew1(rotateSkew1), translateX(translateX),
        translateY(translateY) {}
  bool operator==(const SwfMatrix&) const = default;
};

// CXFORMWITHALPHA: multiply terms in 8.8 fixed point (256 = 1.0), add terms
// as channel offsets. The default leaves colours unchanged.
struct SwfColourTransform {
  static constexpr int one = 256;

  bool hasMultTerms = true;
  bool hasAddTerms = false;
  int addRed = 0;
  int addGreen = 0;
  int addBlue = 0;
  int addAlpha = 0;
  int multRed = one;
  int multGreen = one;
  int multBlue = one;
  int multAlpha = one;

  SwfColourTransform() = default;
  SwfColourTransform(bool hasMultTerms, bool hasAddTerms, int addRed, int addGreen, int addBlue,
                    int addAlpha, int multRed, int multGreen, int multBlue, int multAlpha)
      : hasMultTerms(hasMultTerms), hasAddTerms(hasAddTerms), addRed(addRed),
        addGreen(addGreen), addBlue(addBlue), addAlpha(addAlpha), multRed(multRed),
        multGreen(multGreen), multBlue(multBlue), multAlpha(multAlpha) {}
  bool operator==(const SwfColourTransform&) const = default;
};

}  // namespace vimbel
