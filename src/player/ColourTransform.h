#pragma once
// A colour transform with alpha: each channel becomes channel * mult / 256 + add,
// clamped to 0..255. Multiply terms are 8.8 fixed point (256 = unchanged).

#include <array>
#include <cstdint>

#include <QColor>

namespace vimbel::player {

struct ColourTransform {
  std::array<std::int32_t, 4> mult{256, 256, 256, 256};  // red, green, blue, alpha
  std::array<std::int32_t, 4> add{0, 0, 0, 0};

  bool operator==(const ColourTransform&) const = default;
  bool isIdentity() const { return *this == ColourTransform{}; }
  // Only the alpha multiply term differs from "unchanged".
  bool isAlphaScaleOnly() const;

  int applyToChannel(int channel, int value) const;
  QColor apply(const QColor& colour) const;
  // This transform followed by outer (an object inside a placed button).
  ColourTransform then(const ColourTransform& outer) const;
};

}  // namespace vimbel::player
