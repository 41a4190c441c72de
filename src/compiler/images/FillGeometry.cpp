/*
 * Computes the numbers that fills need: alpha from a percent opacity, the gradient stops of the
 * enabled slots, and the fill matrices for gradients and pictures. Matrix scale terms are 16.16
 * fixed point and translations are twips.
 */
#include "compiler/images/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "compiler/Angles.h"

namespace vimbel {

namespace {

// Multiplies by 65536 and truncates toward zero.
int fixed16(double value) { return static_cast<int>(value * 65536.0); }

}  // namespace

// Example: 50 gives 127 and 100 gives 255; nothing is clamped here.
int alphaOfOpacity(int opacity) { return opacity * 255 / 100; }

std::vector<GradientStop> gradientStops(const GradientSlots& slots) {
  std::vector<GradientStop> stops;
  int position = 0;
  for (const GradientSlot& slot : slots) {
    if (!slot.enabled) continue;
    // Only enabled slots add their step. Example: steps 0, 50 and 50 give ratios 0, 127 and 255.
    position += slot.step;
    // A ratio is one byte and the stops must not go backwards.
    const int ratio = std::clamp(position * 255 / 100, 0, 255);
    stops.push_back({ratio, slot.red, slot.green, slot.blue, alphaOfOpacity(slot.opacity)});
  }
  return stops;
}

FillMatrix linearGradientMatrix(GradientKind kind, int width, int height, int centreX,
                                int centreY, bool centred) {
  const double theta = (kind == GradientKind::VerticalLinear ? 90.0 : 0.0) * degreesToRadians;
  const double wt = width * 20.0;
  const double ht = height * 20.0;
  FillMatrix matrix;
  // An SWF gradient spans 32768 units, so each scale is size / 32768. Example: a width of 100
  // pixels gives 2000 twips and a scaleX of 4000.
  matrix.scaleX = fixed16(std::cos(theta) * wt / 32768.0);
  matrix.scaleY = fixed16(std::cos(theta) * ht / 32768.0);
  matrix.rotate0 = fixed16(std::sin(theta) * wt / 32768.0);
  matrix.rotate1 = fixed16(-std::sin(theta) * ht / 32768.0);
  const double keepX = centred ? 1 - centreX / 100.0 : 1;
  const double keepY = centred ? 1 - centreY / 100.0 : 1;
  // Example: a width of 100, centred, with centreX 50 gives keep 0.5 and translateX -125.
  matrix.translateX = static_cast<int>(-width * 2.5 * keepX);
  matrix.translateY = static_cast<int>(-height * 2.5 * keepY);
  return matrix;
}

FillMatrix radialGradientMatrix(int width, int height, int centreX, int centreY) {
  const int wt = width * 20;
  const int ht = height * 20;
  FillMatrix matrix;
  // 2000 twips gives 4000; the 64-bit product keeps wide sizes from overflowing before the
  // division.
  matrix.scaleX = static_cast<int>(static_cast<std::int64_t>(wt) * 65536 / 32768);
  matrix.scaleY = static_cast<int>(static_cast<std::int64_t>(ht) * 65536 / 32768);
  matrix.rotate0 = 0;
  matrix.rotate1 = 0;
  // Example: a width of 100 with centreX 50 gives -1000 + 1000 = 0, the figure's centre.
  matrix.translateX = -wt / 2 + width * centreX * 20 / 100;
  matrix.translateY = -ht / 2 + height * centreY * 20 / 100;
  return matrix;
}

FillMatrix tiledPictureMatrix(int width, int height, int pictureWidth, int pictureHeight,
                              double boundsScale, bool ellipse) {
  // A boundsScale of 0 or below counts as 1.
  const double scale = boundsScale > 0 ? boundsScale : 1.0;
  const double divisor = ellipse ? scale : 1.0;
  FillMatrix matrix;
  // 1310720 is 20 * 65536, twenty twips per picture pixel in 16.16, divided by the scale.
  matrix.scaleX = matrix.scaleY = static_cast<int>(1310720 / scale);
  matrix.translateX = static_cast<int>(-std::max(width, pictureWidth) * 20 * 0.5 / divisor);
  matrix.translateY = static_cast<int>(-std::max(height, pictureHeight) * 20 * 0.5 / divisor);
  return matrix;
}

FillMatrix stretchedPictureMatrix(int width, int height, int pictureWidth, int pictureHeight) {
  const auto stretch = [](int size, int pictureSize) {
    // Example: a figure 200 pixels wide over a 100 pixel picture gives 200 * 65535 / 100 * 20 =
    // 2621400; a picture size of 0 counts as 1.
    return static_cast<int>(static_cast<std::int64_t>(size) * 65535 / std::max(pictureSize, 1) * 20);
  };
  FillMatrix matrix;
  matrix.scaleX = stretch(width, pictureWidth);
  matrix.scaleY = stretch(height, pictureHeight);
  // Half the figure's size in twips, which moves the picture's corner to the figure's corner.
  matrix.translateX = static_cast<int>(-width * 20 * 0.5);
  matrix.translateY = static_cast<int>(-height * 20 * 0.5);
  return matrix;
}

}  // namespace vimbel
