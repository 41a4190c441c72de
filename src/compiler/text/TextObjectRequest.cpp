/*
 * Builds a text shape request from an object's look and the movie record, bounding opacities to
 * percents and sizes to pixels. It also copies the builder's measurements back onto the object's
 * run.
 */
#include "compiler/text/TextObjectRequest.h"

#include "model/FileValueBounds.h"

namespace vimbel {

TextShapeRequest textLookRequest(const ObjectLook& look, const ColourSet& colours,
                                 const MovieRecord& movie) {
  TextShapeRequest request;
  request.fill = {colours.fillRed, colours.fillGreen, colours.fillBlue, boundedPercent(colours.fillOpacity)};
  request.outline = {colours.outlineRed, colours.outlineGreen, colours.outlineBlue,
                     boundedPercent(colours.outlineOpacity)};
  request.outlineWidth = boundedPixels(colours.outlineWidth);
  request.fontName = look.fontName;
  request.text = look.text;
  request.pointSize = boundedPixels(look.fontSize);
  request.charSet = look.charSet;
  // Any nonzero flag counts as set.
  request.bold = look.bold != 0;
  request.italic = look.italic != 0;
  request.underline = look.underline != 0;
  request.horizontalAlign = look.horizontalAlign;
  request.verticalAlign = look.verticalAlign;
  request.movieWidth = boundedPixels(movie.width);
  request.movieHeight = boundedPixels(movie.height);
  return request;
}

TextShapeRequest textObjectRequest(const ObjectRecord& object, const MovieRecord& movie) {
  // Only the first look is used, so the object needs at least one.
  return textLookRequest(object.looks[0], object.looks[0].colours, movie);
}

void storeTextMetrics(const TextMetrics& metrics, ObjectRun& entry) {
  if (metrics.scale <= 0.0) return;  // no font, nothing built: nothing measured
  // Fields are written only after a real measurement, so a failed build leaves the earlier values
  // in place.
  entry.lineHeight = metrics.lineHeight;
  entry.letterOffset = metrics.letterOffset;
  entry.fillIndex = metrics.fillIndex;
  entry.lineIndex = metrics.lineIndex;
  entry.inkWidth = metrics.inkWidth;
  entry.inkHeight = metrics.inkHeight;
  entry.textScale = static_cast<float>(metrics.scale);
}

}  // namespace vimbel
