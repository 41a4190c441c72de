/*
 * Turns one text request into a shape character and hands it to the movie. The point size is
 * clamped to at least 1. The outline colour and width apply only from width 1 up; otherwise the
 * line uses the fill colour at width 0. When the requested font fails, the user is told and the
 * build is retried once with "Arial".
 */
#include "compiler/text/TextShapeBuilder.h"

#include <algorithm>

#include "compiler/text/TextOutlineRenderer.h"

namespace vimbel {
namespace {

SwfColour withAlpha(const PercentColour& colour) {
  // Percent opacity scales to 0–255 with integer division: 100 gives 255, 50 gives 127.
  return SwfColour(colour.red, colour.green, colour.blue, colour.opacity * 255 / 100);
}

}  // namespace

SwfShape* buildTextShape(const TextShapeRequest& request, TextMetrics& metrics, SwfMovie& movie,
                         FontCache& fonts, Ui& ui) {
  TextShapeRequest sized = request;
  sized.pointSize = std::max(request.pointSize, 1);
  const bool outlined = request.outlineWidth >= 1;
  const SwfColour fill = withAlpha(request.fill);
  const SwfColour line = outlined ? withAlpha(request.outline) : fill;
  // Outline pixels become twips, so a width of 2 becomes 40.
  const int lineWidthTwips = outlined ? request.outlineWidth * 20 : 0;

  auto shape = renderTextOutline(movie.characterIds(), sized, fill, line, lineWidthTwips, metrics, fonts, ui);
  if (!shape) {
    ui.notice("Could not find the font named \"" + request.fontName + "\".\nSubstituted a default font.", "Notice");
    sized.fontName = "Arial";
    shape = renderTextOutline(movie.characterIds(), sized, fill, line, lineWidthTwips, metrics, fonts, ui);
  }
  if (!shape) return nullptr;
  // The pointer is taken before ownership moves into the movie's tags.
  SwfShape* added = shape.get();
  movie.addTag(std::move(shape));
  return added;
}

}  // namespace vimbel
