#pragma once
// Draws a display list with QPainter, antialiased: shapes with solid, gradient
// and bitmap fills and their lines, matrices, colour transforms with alpha,
// clip layers, and buttons in the state they track. Keeps small caches (mask
// areas, colour-transformed pictures) from one frame to the next.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "player/DisplayList.h"
#include "player/Movie.h"

namespace vimbel::player {

class FrameRenderer {
 public:
  // Forgets everything cached about the previous movie.
  void reset();

  // Paints the stage rectangle in the background colour and every object on
  // it; stageToDevice maps twips of the movie to the painter's device.
  void paint(QPainter& painter, const Movie& movie, const DisplayList& list, const QTransform& stageToDevice,
             const QColor& background);

  // The transform that shows the stage at scale (1 = one pixel per 20 twips)
  // with its top-left corner at the origin.
  static QTransform stageTransform(const Movie& movie, double scale);

 private:
  struct Mask {
    std::uint16_t clipDepth = 0;
    QPainterPath area;
    QTransform transform;
  };
  struct TintedBitmap {
    std::uint16_t id = 0;
    ColourTransform colourTransform;
    QImage image;
  };

  void applyMasks(QPainter& painter) const;
  void drawObject(QPainter& painter, const Movie& movie, const DisplayObject& object, const QTransform& transform);
  void drawShape(QPainter& painter, const Movie& movie, const Shape& shape, const QTransform& transform,
                 const ColourTransform& colourTransform);
  void drawFill(QPainter& painter, const Movie& movie, const ShapeFill& fill, const ColourTransform& colourTransform);
  void drawBitmapFill(QPainter& painter, const Movie& movie, const ShapeFill& fill,
                      const ColourTransform& colourTransform);
  const QImage* bitmapImage(const Movie& movie, std::uint16_t id, const ColourTransform& colourTransform);
  QPainterPath maskArea(const Movie& movie, std::uint16_t characterId);

  Movie const* movie_ = nullptr;
  std::vector<Mask> activeMasks_;
  std::unordered_map<std::uint16_t, QPainterPath> maskAreas_;
  std::vector<TintedBitmap> tintedBitmaps_;
};

}  // namespace vimbel::player
