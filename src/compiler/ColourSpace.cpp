/*
 * Converts between RGB and HSL with every component in 0..1. The two functions are used as a pair,
 * so that lightness can be changed while hue and saturation stay as they were.
 */
#include "compiler/ColourSpace.h"

#include <algorithm>
#include <cmath>

namespace vimbel {

Rgb hslToRgb(double hue, double saturation, double lightness) {
  // v is the largest of the three resulting channels.
  const double v = lightness <= 0.5 ? lightness * (1.0 + saturation)
                                    : lightness + saturation - lightness * saturation;
  // Zero lightness, or a value that comes out at 0 or below, gives a grey of the lightness itself.
  if (v <= 0.0) return {lightness, lightness, lightness};
  const double m = lightness + lightness - v;
  const double sv = (v - m) / v;
  // A hue of 1.25 wraps to 0.25, which gives h = 1.5 and sextant 1.
  const double h = (hue - std::floor(hue)) * 6.0;  // a hue of 1.0 is red again
  // The clamp keeps rounding at the edges from picking a case outside 0..5.
  const int sextant = std::clamp(static_cast<int>(h), 0, 5);
  const double vsf = v * sv * (h - sextant);
  const double mid1 = m + vsf;
  const double mid2 = v - vsf;
  switch (sextant) {
    case 0: return {v, mid1, m};
    case 1: return {mid2, v, m};
    case 2: return {m, v, mid1};
    case 3: return {m, mid2, v};
    case 4: return {mid1, m, v};
    default: return {v, m, mid2};
  }
}

Hsl rgbToHsl(double red, double green, double blue) {
  Hsl hsl;
  const double v = std::max({red, green, blue});
  const double m = std::min({red, green, blue});
  hsl.lightness = (m + v) / 2.0;
  const double vm = v - m;
  // Black or any grey returns with hue and saturation 0.
  if (hsl.lightness <= 0.0 || vm <= 0.0) return hsl;
  hsl.saturation = vm / (hsl.lightness <= 0.5 ? v + m : 2.0 - v - m);
  const double r2 = (v - red) / vm;
  const double g2 = (v - green) / vm;
  const double b2 = (v - blue) / vm;
  double h;
  // Pure red (1,0,0) gives v = 1 and m = 0, and since green is m, h = 5 + b2 = 6. That is hue 1.0,
  // which hslToRgb wraps back to red.
  if (red == v)
    h = green == m ? 5.0 + b2 : 1.0 - g2;
  else if (green == v)
    h = blue == m ? 1.0 + r2 : 3.0 - b2;
  else
    h = red == m ? 3.0 + g2 : 5.0 - r2;
  hsl.hue = h / 6.0;
  return hsl;
}

}  // namespace vimbel
