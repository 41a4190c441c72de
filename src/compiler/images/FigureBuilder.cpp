/*
 * Builds a filled figure shape from a FigureRequest. buildFigure raises the width and height to at
 * least 1, then picks the fill style from fillKind: a gradient, a picture added to the movie
 * through addPicture, or a solid colour. assemble makes the shape with the next character id, adds
 * the fill style and then the line style, closes the styles and draws the outline chosen by
 * outlineOf. When the picture cannot be added, the user is told and the figure gets a solid black
 * fill without a visible line.
 */
#include "compiler/images/FigureBuilder.h"

#include <algorithm>
#include <optional>

#include "compiler/images/FigureGeometry.h"
#include "compiler/images/ShapeDrawing.h"
#include "platform/Ui.h"
#include "swf/SwfMovie.h"

namespace vimbel {

namespace {

// Opacity in percent becomes a 0..255 alpha, 100 giving 255.
SwfColour rgba(const RgbaPercent& colour) {
  return SwfColour(colour.red, colour.green, colour.blue, alphaOfOpacity(colour.opacity));
}

Outline outlineOf(FigureKind kind, const FigureRequest& request) {
  switch (kind) {
    case FigureKind::Rectangle:
      // Picture-filled rectangles start from the opposite corner.
      return request.fillKind == FillKind::picture
                 ? pictureRectangleOutline(request.width, request.height)
                 : rectangleOutline(request.width, request.height);
    case FigureKind::RoundedRectangle:
      return roundedRectangleOutline(request.width, request.height, request.cornerSize);
    case FigureKind::Ellipse:
      return ellipseOutline(request.width, request.height);
    case FigureKind::Polygon:
      return polygonOutline(request.width, request.height,
                            polygonForCode(request.polygonCode).value_or(PolygonShape{6, 0.0}));
  }
  // Reached only for a kind value outside the four enumerators.
  return rectangleOutline(request.width, request.height);
}

SwfGradientFill gradientFill(FigureKind kind, const FigureRequest& request) {
  SwfGradientFill fill;
  // Every gradient kind except Radial is drawn as linear.
  fill.isLinear = request.gradientKind != GradientKind::Radial;
  fill.matrix = toSwfMatrix(
      fill.isLinear
          ? linearGradientMatrix(request.gradientKind, request.width, request.height,
                                 request.gradientCentreX, request.gradientCentreY,
                                 kind == FigureKind::Rectangle)
          : radialGradientMatrix(request.width, request.height, request.gradientCentreX,
                                 request.gradientCentreY));
  for (const GradientStop& stop : gradientStops(request.gradientSlots)) {
    fill.gradient.push_back({stop.ratio, SwfColour(stop.red, stop.green, stop.blue, stop.alpha)});
  }
  return fill;
}

SwfBitmapFill pictureFill(FigureKind kind, const FigureRequest& request,
                          const AddedPicture& picture) {
  const FillMatrix matrix =
      request.pictureTiled
          ? tiledPictureMatrix(request.width, request.height, picture.width, picture.height,
                               request.boundsScale, kind == FigureKind::Ellipse)
          : stretchedPictureMatrix(request.width, request.height, picture.width, picture.height);
  return SwfBitmapFill{request.pictureTiled, picture.bitmapId, toSwfMatrix(matrix)};
}

int addLineStyle(SwfShape& shape, const FigureRequest& request) {
  // Example: a 2 pixel line becomes 40 twips.
  if (request.lineWidth >= 1) return shape.addLineStyle(request.lineWidth * 20, rgba(request.line));
  // A picture fill without a line width gets no line style at all (index 0).
  if (request.fillKind == FillKind::picture) return 0;
  // Other fills get a zero-width line in the fill colour at alpha 0.
  RgbaPercent invisible = request.fill;
  invisible.opacity = 0;
  return shape.addLineStyle(0, rgba(invisible));
}

std::unique_ptr<SwfShape> assemble(SwfCharacterIds& ids, FigureKind kind, const FigureRequest& request,
                                   const SwfFillStyle& fill) {
  auto shape = std::make_unique<SwfShape>(
      ids.take(), frameBounds(request.movieWidth, request.movieHeight, request.boundsScale));
  // The fill is added before the line, so the two get their indices in that order.
  const int fillIndex = shape->addFillStyle(fill);
  const int lineIndex = addLineStyle(*shape, request);
  shape->closeStyles();
  drawOutline(*shape, outlineOf(kind, request), fillIndex, lineIndex);
  return shape;
}

}  // namespace

std::unique_ptr<SwfShape> buildFigure(FigureKind kind, const FigureRequest& original,
                                      ImageTarget target) {
  FigureRequest request = original;
  request.width = std::max(request.width, 1);
  request.height = std::max(request.height, 1);
  switch (request.fillKind) {
    case FillKind::gradient:
      return assemble(target.swf.characterIds(), kind, request, gradientFill(kind, request));
    case FillKind::picture:
      // The picture is added to the movie before assemble takes the shape's id.
      if (const std::optional<AddedPicture> picture =
              addPicture(target.swf, target.ui, request.picture)) {
        return assemble(target.swf.characterIds(), kind, request, pictureFill(kind, request, *picture));
      }
      target.ui.notice("Could not read the image file \"" + request.picture.path +
                       "\".\nSubstituted a solid black fill color.");
      request.fillKind = FillKind::solid;
      request.fill = RgbaPercent{0, 0, 0, 100};
      // With a line width of 0 and a solid fill, addLineStyle gives the substitute an invisible
      // zero-width line.
      request.lineWidth = 0;
      return assemble(target.swf.characterIds(), kind, request, SwfSolidFill{rgba(request.fill)});
    // Solid fills and any unknown fillKind value land here.
    default:
      return assemble(target.swf.characterIds(), kind, request, SwfSolidFill{rgba(request.fill)});
  }
}

std::unique_ptr<SwfShape> buildRectangle(const FigureRequest& request, ImageTarget target) {
  return buildFigure(FigureKind::Rectangle, request, target);
}

}  // namespace vimbel
