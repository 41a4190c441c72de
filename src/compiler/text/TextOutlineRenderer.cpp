#include "compiler/text/TextOutlineRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "compiler/Truncate.h"
#include "compiler/text/GlyphDrawing.h"

namespace vimbel {
namespace {

constexpr unsigned char carriageReturn = 13;
constexpr unsigned char space = 32;
// 16380 font units × 72 points per inch / 20 twips per point.
constexpr double fontUnitsPerTwipAtOneDpiPoint = 58968.0;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// One walk over the text: where it starts, and where each new line starts
// (the line offset is added to the y of `lineStart`).
struct TextPass {
  const std::string& text;
  const OutlineFont& font;
  const AbcTable& advances;
  double lineStep;
  int lineIndex;
  Point start;
  Point lineStart;
};

InkBounds walkText(const TextPass& pass, SwfShape& shape, ShapePen& pen) {
  InkBounds ink;
  pen.penSetOrigin(pass.start.x, pass.start.y);
  std::int32_t lineOffset = 0;
  bool afterBreak = false;
  for (std::size_t i = 0; i < pass.text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(pass.text[i]);
    const auto previous = i > 0 ? static_cast<unsigned char>(pass.text[i - 1]) : 0;
    // Neither the LF of a CR LF pair nor the first byte of a line follows an advance.
    if (afterBreak && previous != carriageReturn) {
      afterBreak = false;
    } else if (!afterBreak && i > 0) {
      pen.penShiftOrigin(pass.advances[previous].advance(), 0);
    }
    if (byte == carriageReturn) {
      lineOffset = truncToInt(lineOffset + pass.lineStep);
      pen.penSetOrigin(pass.lineStart.x, pass.lineStart.y + lineOffset);
      afterBreak = true;
    } else if (byte > space) {
      // A byte without an outline draws nothing but still advances.
      if (const auto glyph = pass.font.glyphOutline(byte)) drawGlyphOutline(*glyph, pass.lineIndex, shape, pen, ink);
    }
  }
  return ink;
}

// Where pass 2 starts so that the measured ink sits as the alignments ask
// around the shape's origin (y up: a top edge at 0 hangs the text below it).
Point wholeTextOrigin(const InkBounds& ink, int horizontal, int vertical) {
  Point origin;
  origin.x = horizontal == alignCentre ? (-ink.maxX - ink.minX) / 2 : horizontal == alignEnd ? -ink.maxX : -ink.minX;
  origin.y = vertical == alignCentre ? (-ink.maxY - ink.minY) / 2 : vertical == alignEnd ? -ink.minY : -ink.maxY;
  return origin;
}

// A letter keeps its own origin on the baseline; centring and the far edge
// use its ink across and the font's ascent up.
Point letterOrigin(const InkBounds& ink, const OutlineMetrics& font, int horizontal, int vertical) {
  Point origin;
  origin.x = horizontal == alignCentre ? (-ink.maxX - ink.minX) / 2 : horizontal == alignEnd ? -ink.maxX : 0;
  origin.y = vertical == alignCentre ? -font.ascent / 2 : vertical == alignEnd ? font.macAscent * -85 / 100 : 0;
  return origin;
}

float letterOffsetOf(const InkBounds& ink, const OutlineMetrics& font, int horizontal) {
  const int inkEdge = horizontal == alignEnd ? ink.maxX : (ink.maxX + ink.minX) / 2;
  return static_cast<float>(font.averageCharWidth - inkEdge) / 20.0f;
}

// A shape bounded by the movie frame mirrored around the text origin, with
// the fill (index 1) and, when it is at least one font unit wide, the line.
std::unique_ptr<SwfShape> startShape(SwfCharacterIds& ids, const TextShapeRequest& request, double scale, const SwfColour& fillColour,
                                     const SwfColour& lineColour, int lineWidthTwips, TextMetrics& metrics) {
  const std::int32_t halfWidth = truncToInt(request.movieWidth * 20 / scale);
  const std::int32_t halfHeight = truncToInt(request.movieHeight * 20 / scale);
  auto shape = std::make_unique<SwfShape>(ids.take(), SwfRect(-halfWidth, -halfHeight, halfWidth, halfHeight));
  metrics.fillIndex = shape->addSolidFill(fillColour);
  const std::int32_t lineWidth = truncToInt(lineWidthTwips / scale);
  metrics.lineIndex = lineWidth != 0 ? shape->addLineStyle(std::clamp(lineWidth, 0, 65535), lineColour) : 0;
  shape->closeStyles();
  return shape;
}

}  // namespace

int mulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

std::unique_ptr<SwfShape> renderTextOutline(SwfCharacterIds& ids, const TextShapeRequest& request,
                                            const SwfColour& fillColour,
                                            const SwfColour& lineColour, int lineWidthTwips,
                                            TextMetrics& metrics, FontCache& fonts, Ui& ui) {
  const OutlineFont* font =
      fonts.font({request.fontName, request.bold, request.italic, request.underline, request.charSet});
  if (font == nullptr) return nullptr;
  const int size = std::max(request.pointSize, 1);
  const double scale = static_cast<double>(screenDotsPerInch) * size / fontUnitsPerTwipAtOneDpiPoint;
  const double lineStep = -mulDiv(size, screenDotsPerInch, 72) * 20 / scale;
  metrics.scale = scale;

  if (!font->abcWidths(metrics.advances)) ui.error("Glyph Error", "Error");
  const OutlineMetrics& fontMetrics = font->metrics();
  metrics.lineHeight = static_cast<float>(std::abs(fontMetrics.macAscent) + std::abs(fontMetrics.macDescent)) / 20.0f;

  ShapePen pen;
  // The measuring shape is never added, yet takes an id like the drawn one:
  // movies have always numbered their characters so.
  const auto measureShape = startShape(ids, request, scale, fillColour, lineColour, lineWidthTwips, metrics);
  const InkBounds ink = walkText({request.text, *font, metrics.advances, lineStep, metrics.lineIndex, {}, {}},
                                 *measureShape, pen);
  metrics.inkWidth = std::abs(ink.maxX - ink.minX) / 20;
  metrics.inkHeight = std::abs(ink.maxY - ink.minY) / 20;

  const Point lineStart = wholeTextOrigin(ink, request.horizontalAlign, request.verticalAlign);
  Point start = lineStart;
  if (request.letterMode) {
    start = letterOrigin(ink, fontMetrics, request.horizontalAlign, request.verticalAlign);
    metrics.letterOffset = letterOffsetOf(ink, fontMetrics, request.horizontalAlign);
    metrics.letterShift = static_cast<float>(-start.x) / 20.0f;
  }
  auto shape = startShape(ids, request, scale, fillColour, lineColour, lineWidthTwips, metrics);
  walkText({request.text, *font, metrics.advances, lineStep, metrics.lineIndex, start, lineStart}, *shape, pen);
  shape->addRecord(SwfEndShape{});
  return shape;
}

}  // namespace vimbel
