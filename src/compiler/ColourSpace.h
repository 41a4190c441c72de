#pragma once
// Hue, saturation and lightness conversions on 0..1 values, used by the
// brightness effect to change lightness while keeping hue and saturation.

namespace vimbel {

struct Rgb {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
};

struct Hsl {
  double hue = 0.0;
  double saturation = 0.0;
  double lightness = 0.0;
};

Rgb hslToRgb(double hue, double saturation, double lightness);
Hsl rgbToHsl(double red, double green, double blue);

}  // namespace vimbel
