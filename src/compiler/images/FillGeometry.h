#pragma once
// The numbers of the figure fills: gradient records and the matrices of
// gradient and picture fills, apart from the shape writer that encodes them.

#include <array>
#include <vector>

namespace vimbel {

// A fill matrix: scale and rotate terms in 16.16 fixed point, translation in twips.
struct FillMatrix {
  int scaleX = 0x10000;
  int scaleY = 0x10000;
  int rotate0 = 0;
  int rotate1 = 0;
  int translateX = 0;
  int translateY = 0;
  bool operator==(const FillMatrix&) const = default;
};

struct GradientSlot {
  bool enabled = false;
  int step = 0;  // percent added to the position before this slot
  int red = 0;
  int green = 0;
  int blue = 0;
  int opacity = 100;
};
using GradientSlots = std::array<GradientSlot, 8>;

struct GradientStop {
  int ratio = 0;  // 0..255
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 255;
  bool operator==(const GradientStop&) const = default;
};

enum class GradientKind { VerticalLinear = 2, HorizontalLinear = 3, Radial = 4 };

// 8-bit alpha of an opacity percent.
int alphaOfOpacity(int opacity);

// One stop per enabled slot, at the running sum of the steps.
std::vector<GradientStop> gradientStops(const GradientSlots& slots);

// Linear gradients: `centred` keeps the centre (cx, cy) in percent (the
// rectangle does); the other figures ignore it.
FillMatrix linearGradientMatrix(GradientKind kind, int width, int height, int centreX,
                                int centreY, bool centred);
FillMatrix radialGradientMatrix(int width, int height, int centreX, int centreY);

// Picture fills of a figure of width x height pixels with a picture of
// pictureWidth x pictureHeight; boundsScale is the object's base scale.
// `ellipse`: the ellipse divides the tiled translation by the scale as well.
FillMatrix tiledPictureMatrix(int width, int height, int pictureWidth, int pictureHeight,
                              double boundsScale, bool ellipse);
FillMatrix stretchedPictureMatrix(int width, int height, int pictureWidth, int pictureHeight);

}  // namespace vimbel
