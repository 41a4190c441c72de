#pragma once
// Shapes made straight from a picture: the picture rectangle of picture
// objects and image sequences (the picture at its own size, centred, tiled so
// that the tile grid meets its corners), the scene background and the
// substitutes for pictures that cannot be read.

#include <memory>
#include <string>

#include "compiler/images/FigureBuilder.h"
#include "compiler/images/ShapeCache.h"
#include "swf/SwfCharacterIds.h"

namespace vimbel {

struct PictureRectangleRequest {
  PictureOptions picture;
  std::string objectName;  // named in the substitution notice
  RgbaPercent line;
  int lineWidth = 0;
  int movieWidth = 320;
  int movieHeight = 240;
};

// Adds the bitmap and the shape to the movie and returns the shape's id; a
// second object with the same picture, line colour and width gets the same id.
int buildPictureRectangle(const PictureRectangleRequest& request, ImageTarget target,
                          ShapeCache& cache);

// The rectangle of a picture already in the movie (not cached, not added).
std::unique_ptr<SwfShape> pictureRectangleShape(SwfCharacterIds& ids, const AddedPicture& picture,
                                                const RgbaPercent& line, int lineWidth,
                                                int movieWidth, int movieHeight);
// The 20 x 20 pixel black square that stands in for an unreadable picture.
std::unique_ptr<SwfShape> substituteSquareShape(SwfCharacterIds& ids, int movieWidth, int movieHeight);

struct BackgroundRequest {
  int kind = 0;  // 0 colour, 1 picture, 2 gradient
  std::string sceneName;
  RgbaPercent colour;  // colour backgrounds
  GradientKind gradientKind = GradientKind::HorizontalLinear;
  int gradientCentreX = 50;
  int gradientCentreY = 50;
  GradientSlots gradientSlots{};
  PictureOptions picture;
  bool tiled = false;
  int movieWidth = 320;
  int movieHeight = 240;
};

// Adds the background shape (and a picture's bitmap) to the movie and returns
// its id. Colour and gradient backgrounds are centred on their origin; picture
// backgrounds have their top-left corner there.
int buildSceneBackground(const BackgroundRequest& request, ImageTarget target, ShapeCache& cache);

struct LineRequest {
  RgbaPercent colour;
  int width = 1;  // pixels
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, cx = 0, cy = 0;
  bool curved = false;
  int movieWidth = 320;
  int movieHeight = 240;
};

// A straight or curved line starting at the origin.
std::unique_ptr<SwfShape> buildLine(SwfCharacterIds& ids, const LineRequest& request);

}  // namespace vimbel
