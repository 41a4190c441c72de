#pragma once
// The filled figures: rectangle, rounded rectangle, ellipse and the regular
// polygons, each centred on its own origin, with a solid, gradient or picture
// fill. The builders return the shape; the caller adds it to the movie. A
// picture's bitmap is added by the builder, before the shape.

#include <memory>

#include "compiler/images/FillGeometry.h"
#include "compiler/images/PictureFile.h"
#include "swf/SwfShape.h"

namespace vimbel {

class SwfMovie;
class Ui;

struct RgbaPercent {
  int red = 0;
  int green = 0;
  int blue = 0;
  int opacity = 100;  // percent
};

namespace FillKind {
inline constexpr int solid = 0;
inline constexpr int picture = 1;
inline constexpr int gradient = 2;
}  // namespace FillKind

struct FigureRequest {
  int width = 1;  // pixels, already divided by boundsScale; below 1 counts as 1
  int height = 1;
  RgbaPercent fill;
  RgbaPercent line;
  int lineWidth = 0;  // pixels
  int fillKind = FillKind::solid;
  GradientKind gradientKind = GradientKind::HorizontalLinear;
  int gradientCentreX = 50;  // percent
  int gradientCentreY = 50;
  GradientSlots gradientSlots{};
  PictureOptions picture;
  bool pictureTiled = false;
  double boundsScale = 1.0;
  int cornerSize = 0;   // rounded rectangle, percent
  int polygonCode = 0;  // polygon: 13, 7, 2 or 5
  int movieWidth = 320;  // the frame that gives the bounds
  int movieHeight = 240;
};

enum class FigureKind { Rectangle, RoundedRectangle, Ellipse, Polygon };

// Where builders put bitmaps and tell the user about substitutions.
struct ImageTarget {
  SwfMovie& swf;
  Ui& ui;
};

std::unique_ptr<SwfShape> buildFigure(FigureKind kind, const FigureRequest& request,
                                      ImageTarget target);
std::unique_ptr<SwfShape> buildRectangle(const FigureRequest& request, ImageTarget target);

}  // namespace vimbel
