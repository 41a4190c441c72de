/*
 * Builds shapes straight from pictures, and plain lines, and adds them to the movie. Picture
 * rectangles and scene backgrounds read their picture through addPicture and remember the
 * resulting shape id in the shape cache. When the picture cannot be read, they fall back to black
 * substitutes with a notice. Pixels become twips by a factor of 20, and the SwfShapes made here
 * take the movie frame's bounds.
 */
#include "compiler/images/PictureShapes.h"

#include <optional>

#include "compiler/images/FigureGeometry.h"
#include "compiler/images/ShapeDrawing.h"
#include "platform/Ui.h"
#include "swf/SwfMovie.h"

namespace vimbel {

namespace {

constexpr int scaleTwenty = 0x140000;  // 20.0 in 16.16: one picture pixel per screen pixel

SwfColour rgba(const RgbaPercent& colour) {
  return SwfColour(colour.red, colour.green, colour.blue, alphaOfOpacity(colour.opacity));
}

int addShape(SwfMovie& swf, std::unique_ptr<SwfShape> shape) {
  const int id = shape->characterId();
  swf.addTag(std::move(shape));
  return id;
}

// A tiled background shows the picture at one screen pixel per picture pixel. A stretched one uses
// the stretch matrix with its translation cleared, so the picture starts at the origin. Either way
// the fill covers a w x h rectangle from (0, 0).
std::unique_ptr<SwfShape> pictureBackgroundShape(SwfCharacterIds& ids, const BackgroundRequest& request,
                                                 const AddedPicture& picture) {
  const int w = request.movieWidth;
  const int h = request.movieHeight;
  FillMatrix matrix;
  if (request.tiled) {
    matrix.scaleX = matrix.scaleY = scaleTwenty;
    // A picture larger than the frame shows its middle.
    matrix.translateX = w < picture.width ? (w - picture.width) * 20 / 2 : 0;
    matrix.translateY = h < picture.height ? (h - picture.height) * 20 / 2 : 0;
  } else {
    matrix = stretchedPictureMatrix(w, h, picture.width, picture.height);
    matrix.translateX = matrix.translateY = 0;
  }
  auto shape = std::make_unique<SwfShape>(ids.take(), frameBounds(w, h));
  const int fill = shape->addFillStyle(SwfBitmapFill{request.tiled, picture.bitmapId,
                                                     toSwfMatrix(matrix)});
  shape->closeStyles();
  const Outline frame{0, 0,
                      {OutlineEdge::line(w * 20, 0), OutlineEdge::line(0, h * 20),
                       OutlineEdge::line(-w * 20, 0), OutlineEdge::line(0, -h * 20)}};
  // The frame is drawn with the fill only, using line style 0.
  drawOutline(*shape, frame, fill, 0);
  return shape;
}

FigureRequest backgroundRectangle(const BackgroundRequest& request) {
  FigureRequest figure;
  figure.width = request.movieWidth;
  figure.height = request.movieHeight;
  figure.fill = request.colour;
  figure.movieWidth = request.movieWidth;
  figure.movieHeight = request.movieHeight;
  // Kind 2 fills with the gradient; any other kind keeps the solid colour.
  if (request.kind == 2) {
    figure.fillKind = FillKind::gradient;
    figure.gradientKind = request.gradientKind;
    figure.gradientCentreX = request.gradientCentreX;
    figure.gradientCentreY = request.gradientCentreY;
    figure.gradientSlots = request.gradientSlots;
  }
  return figure;
}

int buildPictureBackground(const BackgroundRequest& request, ImageTarget target,
                           ShapeCache& cache) {
  const std::string& path = request.picture.path;
  // The cache key is the path alone, so every scene naming the same picture shares one shape.
  if (const std::optional<int> cached = cache.find(CachedShapeKind::Background, path, {}, 0)) {
    return *cached;
  }
  int id = 0;
  if (const std::optional<AddedPicture> picture =
          addPicture(target.swf, target.ui, request.picture)) {
    id = addShape(target.swf, pictureBackgroundShape(target.swf.characterIds(), request, *picture));
  } else {
    target.ui.notice("Could not read the background image file for scene \"" + request.sceneName +
                     "\".  Substituted a black background.");
    FigureRequest black;
    black.width = request.movieWidth * 2;
    black.height = request.movieHeight * 2;
    black.movieWidth = request.movieWidth;
    black.movieHeight = request.movieHeight;
    id = addShape(target.swf, buildRectangle(black, target));
  }
  // The black substitute is also cached under the path, so later scenes with the same file reuse
  // it without another notice.
  cache.add(CachedShapeKind::Background, path, {}, 0, id);
  return id;
}

}  // namespace

std::unique_ptr<SwfShape> pictureRectangleShape(SwfCharacterIds& ids, const AddedPicture& picture,
                                                const RgbaPercent& line, int lineWidth,
                                                int movieWidth, int movieHeight) {
  auto shape = std::make_unique<SwfShape>(ids.take(), frameBounds(movieWidth, movieHeight));
  // The translation is half the picture's size in twips (width * 20 / 2): for a 100 pixel wide
  // picture, 1000 twips or 50 pixels. This shifts the tile grid so that it meets the corners of
  // the centred rectangle.
  const SwfMatrix tiles(true, scaleTwenty, scaleTwenty, true, 0, 0, picture.width * 10,
                        picture.height * 10);
  const int fill = shape->addFillStyle(SwfBitmapFill{true, picture.bitmapId, tiles});
  // A width of zero or less adds no line style, and the outline is drawn with line index 0.
  const int lineIndex = lineWidth > 0 ? shape->addLineStyle(lineWidth * 20, rgba(line)) : 0;
  shape->closeStyles();
  drawOutline(*shape, pictureRectangleOutline(picture.width, picture.height), fill, lineIndex);
  return shape;
}

std::unique_ptr<SwfShape> substituteSquareShape(SwfCharacterIds& ids, int movieWidth, int movieHeight) {
  auto shape = std::make_unique<SwfShape>(ids.take(), frameBounds(movieWidth, movieHeight));
  const int fill = shape->addSolidFill(SwfColour(0, 0, 0, 255));
  // The substitute's line style has zero width and zero alpha.
  const int line = shape->addLineStyle(0, SwfColour(0, 0, 0, 0));
  shape->closeStyles();
  drawOutline(*shape, substituteSquareOutline(), fill, line);
  return shape;
}

int buildPictureRectangle(const PictureRectangleRequest& request, ImageTarget target,
                          ShapeCache& cache) {
  const std::string& path = request.picture.path;
  // The key is the path, line colour and width, so the same picture with a different outline gets
  // its own shape and reads the file again.
  if (const std::optional<int> cached =
          cache.find(CachedShapeKind::PictureRectangle, path, request.line, request.lineWidth)) {
    return *cached;
  }
  int id = 0;
  if (const std::optional<AddedPicture> picture =
          addPicture(target.swf, target.ui, request.picture)) {
    id = addShape(target.swf, pictureRectangleShape(target.swf.characterIds(), *picture,
                                                    request.line, request.lineWidth,
                                                    request.movieWidth, request.movieHeight));
  } else {
    target.ui.notice("Could not read the image file for the object \"" + request.objectName +
                     "\".\nSubstituted a 20x20 solid black rectangle.");
    id = addShape(target.swf, substituteSquareShape(target.swf.characterIds(), request.movieWidth,
                                                    request.movieHeight));
  }
  cache.add(CachedShapeKind::PictureRectangle, path, request.line, request.lineWidth, id);
  return id;
}

int buildSceneBackground(const BackgroundRequest& request, ImageTarget target, ShapeCache& cache) {
  // Only picture backgrounds are cached; colour and gradient backgrounds add a new rectangle on
  // each call.
  if (request.kind == 1) return buildPictureBackground(request, target, cache);
  return addShape(target.swf, buildRectangle(backgroundRectangle(request), target));
}

std::unique_ptr<SwfShape> buildLine(SwfCharacterIds& ids, const LineRequest& request) {
  auto shape = std::make_unique<SwfShape>(ids.take(), frameBounds(request.movieWidth, request.movieHeight));
  const int line = shape->addLineStyle(request.width * 20, rgba(request.colour));
  shape->closeStyles();
  Outline outline{0, 0, {}};
  // The curve's control delta runs from the start point to (cx, cy), and its anchor delta from
  // there to (x2, y2). The outline starts at the origin, so x1 and y1 enter only through these
  // differences.
  if (request.curved) {
    outline.edges.push_back(OutlineEdge::curve(
        (request.cx - request.x1) * 20, (request.cy - request.y1) * 20,
        (request.x2 - request.cx) * 20, (request.y2 - request.cy) * 20));
  } else {
    outline.edges.push_back(
        OutlineEdge::line((request.x2 - request.x1) * 20, (request.y2 - request.y1) * 20));
  }
  // Fill index 0 leaves the line unfilled; only the line style draws.
  drawOutline(*shape, outline, 0, line);
  return shape;
}

}  // namespace vimbel
