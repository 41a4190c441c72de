#pragma once
// What a text shape is built from, and the metrics its build leaves behind.
// Text shapes are built in the units of a 16380-pixel font; `scale` turns
// them into twips at the requested point size.

#include <cstdint>
#include <string>

#include "fonts/OutlineFont.h"

namespace vimbel {

struct PercentColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  int opacity = 100;  // percent
};

enum TextAlign { alignStart = 0, alignCentre = 1, alignEnd = 2 };  // left/top, centre, right/bottom

struct TextShapeRequest {
  PercentColour fill;
  PercentColour outline;
  int outlineWidth = 0;  // pixels; below 1 means no outline
  std::string fontName;
  std::string text;  // bytes in the font's character set; CR LF breaks lines
  int pointSize = 12;
  std::uint8_t charSet = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int horizontalAlign = alignStart;
  int verticalAlign = alignStart;
  bool letterMode = false;  // one letter of a broken-apart text
  int movieWidth = 320;     // pixels: the movie frame bounds the shape
  int movieHeight = 240;
};

struct TextMetrics {
  AbcTable advances{};  // font units per byte
  float lineHeight = 0.0f;
  float letterOffset = 0.0f;  // letter mode only
  float letterShift = 0.0f;   // letter mode: how far its alignment moved the glyph left, font units / 20
  int fillIndex = 0;
  int lineIndex = 0;
  int inkWidth = 0;
  int inkHeight = 0;
  double scale = 0.0;  // twips per font unit
};

}  // namespace vimbel
