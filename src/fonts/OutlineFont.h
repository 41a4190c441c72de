#pragma once
// One outline font created at a height of 16380 device pixels: the per-byte
// ABC widths, the outline text metrics and the glyph outlines that the text
// builder draws. Bytes become characters through the font's character set.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fonts/GlyphOutline.h"

namespace vimbel {

// Every outline font is created at this cell height (ascent plus descent), in
// device pixels; shapes are built in these units.
constexpr int outlineFontHeight = 16380;
// The screen resolution used everywhere, so that output never depends on the display.
constexpr int screenDotsPerInch = 96;

// Space before the glyph's ink, width of the ink, space after it; a byte
// advances the pen by a + b + c. Device pixels.
struct AbcWidth {
  int a = 0;
  int b = 0;
  int c = 0;
  int advance() const { return a + b + c; }
  bool operator==(const AbcWidth&) const = default;
};
using AbcTable = std::array<AbcWidth, 256>;

// Device pixels, y up: ascent is the typographic ascender; the Mac ascent and
// descent (negative below the baseline) are the horizontal header's.
struct OutlineMetrics {
  int ascent = 0;
  int macAscent = 0;
  int macDescent = 0;
  int averageCharWidth = 0;
};

// Faces the font file lacks but the request asked for, drawn by transforming
// the regular outlines.
struct FontSynthesis {
  bool embolden = false;
  std::optional<std::array<double, 4>> matrix;  // xx, xy, yx, yy applied to the outlines
};

class OutlineFont {
 public:
  ~OutlineFont();
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  // None when the file cannot be read as a scalable font.
  static std::unique_ptr<OutlineFont> openFile(const std::filesystem::path& file, int faceIndex,
                                               const FontSynthesis& synthesis, std::uint8_t charSet);
  static std::unique_ptr<OutlineFont> openMemory(std::string bytes, std::uint8_t charSet);

  const OutlineMetrics& metrics() const;
  // Whether the font addresses its glyphs by symbol codes rather than by
  // Unicode (a Windows symbol character map, or no Unicode map at all), as
  // the font list reports with the symbol character set.
  bool isSymbolFont() const;
  // Fills the widths of bytes 0..255; false when some glyph could not be read
  // (those keep whatever the table held).
  bool abcWidths(AbcTable& table) const;
  // The byte's outline; none when the font has no outline for it.
  std::optional<GlyphOutline> glyphOutline(std::uint8_t byte) const;

 private:
  struct Impl;
  explicit OutlineFont(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vimbel
