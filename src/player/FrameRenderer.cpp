/*
 * Paints a display list in depth order with QPainter, turning each object's matrix and colour
 * transform into painter state. paint walks the depths. A clip-layer object pushes a mask that the
 * following depths draw through, and a depth past its clipDepth ends it. Every change to the masks
 * rebuilds the painter's clip as the intersection of those still active. Shapes go through
 * drawShape to their fills and stroked lines, and buttons draw only the shape records of their
 * current tracking state. Mask paths by character and tinted bitmap copies are cached across calls
 * and dropped when a different movie arrives.
 */
#include "player/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "player/ButtonTracking.h"

namespace vimbel::player {
namespace {

// Gradients are defined over a square of 32768 twips centred on the origin.
constexpr double gradientHalfSize = 16384.0;
// Path elements beyond which paths are not merged or cut exactly (boolean path
// operations grow quickly with the element count); only hostile files get there.
constexpr int maxMergedMaskElements = 4096;
// Bound on the tinted-copy cache. At the limit the oldest entry is evicted before a new one is
// added.
constexpr std::size_t maxTintedBitmaps = 16;

QBrush gradientBrush(const FillStyle& style, const ColourTransform& colourTransform) {
  QGradientStops stops;
  std::vector<GradientStop> sorted = style.stops;
  // stable_sort keeps stops with equal ratios in file order, so the two sides of a hard colour
  // step stay as written.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.ratio < b.ratio; });
  for (const GradientStop& stop : sorted) {
    // Ratio 0..255 maps onto the gradient position 0..1, so ratio 128 sits at about 0.502.
    stops.append({stop.ratio / 255.0, colourTransform.apply(stop.colour)});
  }
  // A linear gradient runs along x from -16384 to 16384, and a radial one spreads from the origin
  // to radius 16384. The style matrix then places that square in shape space.
  QGradient gradient = style.kind == FillStyle::Kind::LinearGradient
                           ? QGradient(QLinearGradient(-gradientHalfSize, 0, gradientHalfSize, 0))
                           : QGradient(QRadialGradient(QPointF(0, 0), gradientHalfSize));
  gradient.setStops(stops);
  // Colours and alpha blend channel by channel along the gradient, not premultiplied.
  gradient.setInterpolationMode(QGradient::ComponentInterpolation);
  QBrush brush(gradient);
  brush.setTransform(style.matrix);
  return brush;
}

// Thinner lines than one device pixel are drawn one pixel wide.
QPen linePen(const LineStyle& style, const ColourTransform& colourTransform, double deviceScale) {
  QPen pen(colourTransform.apply(style.colour));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // deviceScale is device pixels per unit. A width of 20 at scale 0.05 gives 1.0 and is drawn 20
  // wide. A width of 10 gives 0.5 and becomes a cosmetic one-pixel pen.
  if (style.width * deviceScale < 1.0) {
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
  } else {
    pen.setWidthF(style.width);
  }
  return pen;
}

QImage tinted(const QImage& source, const ColourTransform& colourTransform) {
  // The transform acts on straight colour, so each pixel of the copy is unpremultiplied,
  // transformed channel by channel, then premultiplied again. The movie's own bitmap is not
  // changed.
  QImage image = source.copy();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb straight = qUnpremultiply(line[x]);
      line[x] = qPremultiply(qRgba(colourTransform.applyToChannel(0, qRed(straight)),
                                   colourTransform.applyToChannel(1, qGreen(straight)),
                                   colourTransform.applyToChannel(2, qBlue(straight)),
                                   colourTransform.applyToChannel(3, qAlpha(straight))));
    }
  }
  return image;
}

}  // namespace

void FrameRenderer::reset() {
  movie_ = nullptr;
  maskAreas_.clear();
  tintedBitmaps_.clear();
}

QTransform FrameRenderer::stageTransform(const Movie& movie, double scale) {
  return QTransform::fromTranslate(-movie.stage.xMin, -movie.stage.yMin) *
         QTransform::fromScale(scale / 20.0, scale / 20.0);
}

void FrameRenderer::paint(QPainter& painter, const Movie& movie, const DisplayList& list,
                          const QTransform& stageToDevice, const QColor& background) {
  // Both caches are keyed by character id alone, so a different movie clears them before anything
  // is drawn.
  if (movie_ != &movie) {
    reset();
    movie_ = &movie;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(stageToDevice);
  painter.fillRect(QRectF(QPointF(movie.stage.xMin, movie.stage.yMin), QPointF(movie.stage.xMax, movie.stage.yMax)),
                   background);
  // Masks from the previous call never carry over.
  activeMasks_.clear();
  for (const auto& [placedDepth, object] : list.objects) {
    const std::uint16_t depth = placedDepth;  // clang 14 lambdas cannot capture a structured binding
    // A mask covers depths up to and including its clipDepth. A mask placed at depth 2 with
    // clipDepth 5 still clips depth 5 and is dropped at depth 6, and the clip is then rebuilt from
    // the masks that remain.
    const auto ended = std::erase_if(activeMasks_, [depth](const Mask& mask) { return mask.clipDepth < depth; });
    if (ended > 0) applyMasks(painter);
    // QTransform composes left to right, so the object's matrix applies first and the stage
    // mapping second.
    const QTransform transform = object.matrix * stageToDevice;
    if (object.clipDepth != 0) {
      // The clip-layer object itself is never drawn; only its fill area becomes part of the clip.
      activeMasks_.push_back(Mask{object.clipDepth, maskArea(movie, object.characterId), transform});
      applyMasks(painter);
      continue;
    }
    drawObject(painter, movie, object, transform);
  }
  // restore also undoes any clip left set by applyMasks.
  painter.restore();
}

void FrameRenderer::applyMasks(QPainter& painter) const {
  // The clip is rebuilt from nothing. The first mask replaces any clip and each later mask
  // intersects with it, each under its own transform. With no masks, clipping stays off.
  painter.setClipping(false);
  Qt::ClipOperation operation = Qt::ReplaceClip;
  for (const Mask& mask : activeMasks_) {
    painter.setTransform(mask.transform);
    painter.setClipPath(mask.area, operation);
    operation = Qt::IntersectClip;
  }
}

void FrameRenderer::drawObject(QPainter& painter, const Movie& movie, const DisplayObject& object,
                               const QTransform& transform) {
  const Character* character = movie.character(object.characterId);
  if (const auto* shape = std::get_if<Shape>(character)) {
    drawShape(painter, movie, *shape, transform, object.colourTransform);
  } else if (const auto* button = std::get_if<Button>(character)) {
    // Records mark the states they appear in as bits. Only records that share a bit with the
    // current visible state are drawn.
    const ButtonRecord::State state = visibleState(object.tracking);
    for (const ButtonRecord& record : button->records) {
      if ((record.states & state) == 0) continue;
      // Buttons show shapes; a button inside a button is not drawn, which also
      // keeps a button that names itself from recursing.
      if (const auto* part = std::get_if<Shape>(movie.character(record.characterId))) {
        // The record's matrix and colour transform sit inside the placed button's, so they apply
        // first.
        drawShape(painter, movie, *part, record.matrix * transform,
                  record.colourTransform.then(object.colourTransform));
      }
    }
  }
}

void FrameRenderer::drawShape(QPainter& painter, const Movie& movie, const Shape& shape, const QTransform& transform,
                              const ColourTransform& colourTransform) {
  painter.setTransform(transform);
  // The square root of the determinant's magnitude is the mean linear scale. A uniform scale of
  // 0.05 has determinant 0.0025 and gives 0.05.
  const double deviceScale = std::sqrt(std::abs(transform.determinant()));
  for (const ShapeGroup& group : shape.groups) {
    // Within a group every fill is painted before any line, so lines cover their own group's fills
    // and later groups cover earlier ones.
    for (const ShapeFill& fill : group.fills) drawFill(painter, movie, fill, colourTransform);
    for (const ShapeLine& line : group.lines) {
      painter.strokePath(line.path, linePen(line.style, colourTransform, deviceScale));
    }
  }
}

void FrameRenderer::drawFill(QPainter& painter, const Movie& movie, const ShapeFill& fill,
                             const ColourTransform& colourTransform) {
  switch (fill.style.kind) {
    case FillStyle::Kind::Solid:
      painter.fillPath(fill.path, colourTransform.apply(fill.style.colour));
      return;
    case FillStyle::Kind::LinearGradient:
    case FillStyle::Kind::RadialGradient:
      if (!fill.style.stops.empty()) painter.fillPath(fill.path, gradientBrush(fill.style, colourTransform));
      return;
    case FillStyle::Kind::Bitmap:
      drawBitmapFill(painter, movie, fill, colourTransform);
      return;
  }
}

void FrameRenderer::drawBitmapFill(QPainter& painter, const Movie& movie, const ShapeFill& fill,
                                   const ColourTransform& colourTransform) {
  // An opacity change alone is left to the painter; other transforms tint a copy.
  const bool opacityOnly = colourTransform.isAlphaScaleOnly();
  // An alpha-only transform draws the untinted image under painter opacity, so a fade does not
  // create a tinted copy for each opacity value.
  const QImage* image = bitmapImage(movie, fill.style.bitmapId, opacityOnly ? ColourTransform{} : colourTransform);
  if (image == nullptr) return;
  QPainterPath area = fill.path;
  if (!fill.style.repeating) {
    // A clipped fill shows the picture once; the part of the shape beyond it stays empty.
    QPainterPath picture;
    picture.addPolygon(fill.style.matrix.map(QPolygonF(QRectF(image->rect()))));
    picture.closeSubpath();
    // The cut is skipped when the picture already covers the path's control-point box. It is also
    // skipped for paths above the element limit, and the whole shape is then filled with the
    // brush.
    if (!picture.contains(area.controlPointRect()) && area.elementCount() <= maxMergedMaskElements) {
      area = area.intersected(picture);
    }
  }
  QBrush brush(*image);
  brush.setTransform(fill.style.matrix);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, fill.style.smoothed);
  // mult[3] is 8.8 fixed point, so 128 gives opacity 0.5 and values above 256 clamp to full
  // opacity.
  if (opacityOnly) painter.setOpacity(std::clamp(colourTransform.mult[3] / 256.0, 0.0, 1.0));
  painter.fillPath(area, brush);
  painter.restore();
}

const QImage* FrameRenderer::bitmapImage(const Movie& movie, std::uint16_t id, const ColourTransform& colourTransform) {
  const auto* bitmap = std::get_if<Bitmap>(movie.character(id));
  if (bitmap == nullptr) return nullptr;
  if (colourTransform.isIdentity()) return &bitmap->image;
  for (const TintedBitmap& entry : tintedBitmaps_) {
    if (entry.id == id && entry.colourTransform == colourTransform) return &entry.image;
  }
  // The lookup is a linear search on id and transform. Returned pointers point into the vector and
  // are used before it next changes.
  if (tintedBitmaps_.size() >= maxTintedBitmaps) tintedBitmaps_.erase(tintedBitmaps_.begin());
  tintedBitmaps_.push_back(TintedBitmap{id, colourTransform, tinted(bitmap->image, colourTransform)});
  return &tintedBitmaps_.back().image;
}

QPainterPath FrameRenderer::maskArea(const Movie& movie, std::uint16_t characterId) {
  const auto cached = maskAreas_.find(characterId);
  // Entries last until reset, so each character id is turned into a mask path once per movie.
  if (cached != maskAreas_.end()) return cached->second;
  QPainterPath area;
  area.setFillRule(Qt::OddEvenFill);
  // Only shapes mask; any other character lets nothing through.
  if (const auto* shape = std::get_if<Shape>(movie.character(characterId))) area = shape->fillArea();
  maskAreas_.emplace(characterId, area);
  return area;
}

}  // namespace vimbel::player
