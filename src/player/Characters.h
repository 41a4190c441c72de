#pragma once
// The characters a movie defines, decoded into what the renderer draws: shapes
// as painter paths per style, bitmaps as images, buttons with their state
// records and conditions, sounds as 16-bit samples.

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include "player/Actions.h"
#include "player/ColourTransform.h"

namespace vimbel::player {

struct GradientStop {
  int ratio = 0;  // 0..255 along the gradient square
  QColor colour;
};

struct FillStyle {
  enum class Kind { Solid, LinearGradient, RadialGradient, Bitmap };
  Kind kind = Kind::Solid;
  QColor colour;                     // Solid
  QTransform matrix;                 // gradient square or bitmap pixels -> shape twips
  std::vector<GradientStop> stops;   // gradients
  std::uint16_t bitmapId = 0;        // Bitmap
  bool repeating = true;             // Bitmap: tiled, or clipped to the picture
  bool smoothed = true;              // Bitmap
};

struct LineStyle {
  int width = 0;  // twips; 0 is the thinnest line
  QColor colour;
};

struct ShapeFill {
  FillStyle style;
  QPainterPath path;  // closed contours, even-odd rule, in twips
};

struct ShapeLine {
  LineStyle style;
  QPainterPath path;  // open or closed polylines and curves, in twips
};

// The fills and lines of one style table; a shape that brings new styles
// midway has one group per table, drawn in order.
struct ShapeGroup {
  std::vector<ShapeFill> fills;
  std::vector<ShapeLine> lines;
};

struct Shape {
  std::vector<ShapeGroup> groups;
  // Where a point counts as inside (hit tests) and what a mask lets through.
  bool containsFill(const QPointF& twips) const;
  // Every fill as one area, the part of the stage a mask of this shape lets through.
  QPainterPath fillArea() const;
};

struct Bitmap {
  QImage image;  // premultiplied ARGB
  // A JPEG picture's file as stored in the movie (its tables and picture in one
  // stream), so that it can be handed on without decoding; empty for others.
  std::vector<std::uint8_t> jpegFile;
};

struct ButtonRecord {
  enum State : std::uint8_t { Up = 1, Over = 2, Down = 4, HitTest = 8 };
  std::uint8_t states = 0;
  std::uint16_t characterId = 0;
  std::uint16_t layer = 0;
  QTransform matrix;
  ColourTransform colourTransform;
};

struct ButtonCondition {
  std::uint16_t flags = 0;  // transition bits, e.g. 0x08 OverDownToOverUp
  ActionList actions;
};

// Sounds of a button, by transition: OverUpToIdle, IdleToOverUp,
// OverUpToOverDown, OverDownToOverUp.
using ButtonSounds = std::array<std::uint16_t, 4>;

struct Button {
  bool trackAsMenu = false;
  std::vector<ButtonRecord> records;  // in layer order
  std::vector<ButtonCondition> conditions;
  ButtonSounds sounds{};
};

struct DecodedSound {
  int sampleRate = 5512;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when stereo
};

struct Sound {
  DecodedSound decoded;  // empty when the format is not ADPCM
};

using Character = std::variant<Shape, Bitmap, Button, Sound>;

}  // namespace vimbel::player
