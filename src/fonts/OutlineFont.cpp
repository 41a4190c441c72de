/*
 * Wraps one FreeType face as an outline font sized to a fixed cell height. Opening a file or
 * memory loads the face, and setUp derives the pixel scale from the cell height, maps each of the
 * 256 bytes to a glyph through the character set, and measures the metrics. Later calls load
 * glyphs unscaled and unhinted, apply any emboldening or matrix the font configuration asked for,
 * and scale the results themselves into ABC widths or an outline per byte. All open fonts share
 * one FreeType library, which is released when the last font goes.
 */
#include "fonts/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

#include "fonts/CodePage.h"
#include "fonts/GlyphOutlineReader.h"

namespace vimbel {
namespace {

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::shared_ptr<FT_LibraryRec_>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

// One FreeType library serves every open font; it lives while any font does.
LibraryHandle freeTypeLibrary() {
  // The weak pointer keeps no library alive, so a call made after every font has closed creates a
  // new one.
  static std::weak_ptr<FT_LibraryRec_> shared;
  LibraryHandle library = shared.lock();
  if (!library) {
    FT_Library raw = nullptr;
    // If initialisation fails this returns null, and opening the font then fails.
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    library.reset(raw, LibraryDeleter{});
    shared = library;
  }
  return library;
}

// Outlines are read in font units and scaled here, keeping the full 16.16 precision.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;

int toPixels(double fontUnits, double scale) { return static_cast<int>(std::lround(fontUnits * scale)); }

FT_Fixed toFixed(double value) { return static_cast<FT_Fixed>(std::lround(value * 65536.0)); }

}  // namespace

struct OutlineFont::Impl {
  LibraryHandle library;
  std::string memory;  // the font bytes when opened from memory; FreeType reads them in place
  FaceHandle face;
  FontSynthesis synthesis;
  double scale = 1;  // device pixels per font unit
  OutlineMetrics metrics;
  // Glyph index per byte; 0 is the font's missing glyph and marks a byte for which no glyph was
  // found.
  std::array<FT_UInt, 256> glyphs{};

  bool setUp(std::uint8_t charSet);
  void mapGlyphs(std::uint8_t charSet);
  bool loadGlyph(FT_UInt glyph, double& advance) const;
  // One 24th of the em in font units; for example, 2048 units per em gives about 85.3, which
  // loadGlyph truncates to 85.
  double emboldenStrength() const { return face->units_per_EM / 24.0; }
};

bool OutlineFont::Impl::setUp(std::uint8_t charSet) {
  if (!FT_IS_SCALABLE(face.get())) return false;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_HHEA));
  // FreeType reports a missing OS/2 table with version 0xFFFF, so that case is treated as no
  // table.
  if (os2 && os2->version == 0xFFFF) os2 = nullptr;

  // A positive font height asks for the cell height: the Windows ascent plus descent.
  double cell = os2 ? double(os2->usWinAscent) + os2->usWinDescent : 0;
  // Falls back to ascender minus the negative descender, then to the em; for example, 1854 and
  // -434 give a cell of 2288, and the scale becomes outlineFontHeight / 2288.
  if (cell <= 0) cell = double(face->ascender) - face->descender;
  if (cell <= 0) cell = face->units_per_EM;
  if (cell <= 0) return false;
  scale = outlineFontHeight / cell;

  // Glyphs are mapped before the metrics because the fallback average width loads glyphs by byte.
  mapGlyphs(charSet);
  // The ascent comes from the OS/2 typographic ascender when present and the Mac values from hhea;
  // each is rounded to whole pixels.
  metrics.ascent = toPixels(os2 ? os2->sTypoAscender : face->ascender, scale);
  metrics.macAscent = toPixels(hhea ? hhea->Ascender : face->ascender, scale);
  metrics.macDescent = toPixels(hhea ? hhea->Descender : face->descender, scale);
  if (os2 && os2->xAvgCharWidth > 0) {
    metrics.averageCharWidth = toPixels(os2->xAvgCharWidth, scale);
  } else {
    // Fonts without an OS/2 table: the mean advance of the printable ASCII letters.
    double sum = 0;
    int count = 0;
    // Only lowercase a to z are averaged; letters with no glyph or that fail to load are skipped,
    // and if none load the width is 0.
    for (int byte = 'a'; byte <= 'z'; ++byte) {
      double advance = 0;
      if (glyphs[byte] != 0 && loadGlyph(glyphs[byte], advance)) {
        sum += advance;
        ++count;
      }
    }
    metrics.averageCharWidth = count > 0 ? toPixels(sum / count, scale) : 0;
  }
  return true;
}

bool OutlineFont::isSymbolFont() const {
  const FT_Face face = impl_->face.get();
  bool unicode = false;
  // Any MS symbol charmap makes it a symbol font; otherwise a font without a Unicode charmap also
  // counts as one.
  for (int i = 0; i < face->num_charmaps; ++i) {
    if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) return true;
    unicode = unicode || face->charmaps[i]->encoding == FT_ENCODING_UNICODE;
  }
  return !unicode;
}

void OutlineFont::Impl::mapGlyphs(std::uint8_t charSet) {
  FT_CharMap symbolMap = nullptr;
  for (int i = 0; i < face->num_charmaps; ++i) {
    // When several symbol charmaps exist, the last one is used.
    if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) symbolMap = face->charmaps[i];
  }
  // Unicode stays the face's active charmap when present; symbol lookups switch to the symbol map
  // and then back.
  const bool hasUnicode = FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) == 0;
  // Symbol fonts list their glyphs at U+F000 plus the byte.
  auto symbolGlyph = [&](int byte) -> FT_UInt {
    if (!symbolMap || FT_Set_Charmap(face.get(), symbolMap) != 0) return 0;
    FT_UInt glyph = FT_Get_Char_Index(face.get(), 0xF000 + byte);
    if (glyph == 0) glyph = FT_Get_Char_Index(face.get(), byte);
    // Restores Unicode so the next Unicode lookup is not made in the symbol map.
    if (hasUnicode) FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE);
    return glyph;
  };
  const ByteMap& codes = byteMapFor(charSet);
  for (int byte = 0; byte < 256; ++byte) {
    // For the symbol set the symbol map goes first, then the byte taken as a Latin-1 code point in
    // Unicode; other sets look up the code page's code point first and use the symbol map only if
    // that finds nothing.
    FT_UInt glyph = charSet == charset::symbol ? symbolGlyph(byte) : 0;
    if (glyph == 0 && hasUnicode && codes[byte]) glyph = FT_Get_Char_Index(face.get(), *codes[byte]);
    if (glyph == 0 && charSet != charset::symbol) glyph = symbolGlyph(byte);
    glyphs[byte] = glyph;
  }
}

bool OutlineFont::Impl::loadGlyph(FT_UInt glyph, double& advance) const {
  // Loaded in font units, so the advance and outline are unscaled and callers multiply by scale.
  if (FT_Load_Glyph(face.get(), glyph, loadFlags) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  advance = static_cast<double>(slot->advance.x);
  // Emboldening comes first and widens the advance by its strength; the matrix applied afterwards
  // leaves the advance as it is.
  if (synthesis.embolden) {
    const auto strength = static_cast<FT_Pos>(emboldenStrength());
    if (FT_Outline_EmboldenXY(&slot->outline, strength, strength) != 0) return false;
    advance += strength;
  }
  if (synthesis.matrix) {
    const auto& m = *synthesis.matrix;
    // The fontconfig matrix becomes FreeType 16.16 values; for example, a 0.2 shear becomes 13107.
    FT_Matrix matrix{toFixed(m[0]), toFixed(m[1]), toFixed(m[2]), toFixed(m[3])};
    FT_Outline_Transform(&slot->outline, &matrix);
  }
  return true;
}

OutlineFont::OutlineFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OutlineFont::~OutlineFont() = default;

std::unique_ptr<OutlineFont> OutlineFont::openFile(const std::filesystem::path& file, int faceIndex,
                                                   const FontSynthesis& synthesis, std::uint8_t charSet) {
  auto impl = std::make_unique<Impl>();
  impl->library = freeTypeLibrary();
  if (!impl->library) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(impl->library.get(), file.c_str(), faceIndex, &face) != 0) return nullptr;
  impl->face.reset(face);
  impl->synthesis = synthesis;
  if (!impl->setUp(charSet)) return nullptr;
  return std::unique_ptr<OutlineFont>(new OutlineFont(std::move(impl)));
}

std::unique_ptr<OutlineFont> OutlineFont::openMemory(std::string bytes, std::uint8_t charSet) {
  auto impl = std::make_unique<Impl>();
  impl->library = freeTypeLibrary();
  if (!impl->library) return nullptr;
  // The bytes are stored before the face is created, and Impl destroys face before memory and
  // library, so the face never outlives the bytes it reads.
  impl->memory = std::move(bytes);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(impl->library.get(), reinterpret_cast<const FT_Byte*>(impl->memory.data()),
                         static_cast<FT_Long>(impl->memory.size()), 0, &face) != 0) {
    return nullptr;
  }
  impl->face.reset(face);
  // Memory fonts get no synthesis and always use face 0.
  if (!impl->setUp(charSet)) return nullptr;
  return std::unique_ptr<OutlineFont>(new OutlineFont(std::move(impl)));
}

const OutlineMetrics& OutlineFont::metrics() const { return impl_->metrics; }

bool OutlineFont::abcWidths(AbcTable& table) const {
  bool complete = true;
  for (int byte = 0; byte < 256; ++byte) {
    // Bytes the font has no character for take the widths of its default glyph.
    double advance = 0;
    // A byte whose glyph fails to load keeps its earlier table entry and makes the result false;
    // the remaining bytes are still filled.
    if (!impl_->loadGlyph(impl_->glyphs[byte], advance)) {
      complete = false;
      continue;
    }
    const FT_Outline& outline = impl_->face->glyph->outline;
    const double scale = impl_->scale;
    const int total = toPixels(advance, scale);
    // An empty outline, such as a space, has no box, so its whole advance becomes the C spacing.
    if (outline.n_points == 0) {
      table[byte] = {0, 0, total};
      continue;
    }
    FT_BBox box;
    // The control box includes off-curve points, so curved glyphs can measure slightly wider than
    // their ink.
    FT_Outline_Get_CBox(&outline, &box);
    const int left = toPixels(static_cast<double>(box.xMin), scale);
    const int right = toPixels(static_cast<double>(box.xMax), scale);
    // A is the left bearing, B the box width and C the rest of the advance; for example, a box
    // from 5 to 45 with advance 50 gives 5, 40 and 5.
    table[byte] = {left, right - left, total - right};
  }
  return complete;
}

std::optional<GlyphOutline> OutlineFont::glyphOutline(std::uint8_t byte) const {
  const FT_UInt glyph = impl_->glyphs[byte];
  double advance = 0;
  // A byte mapped to glyph 0 has no outline here, whereas abcWidths still measures glyph 0.
  if (glyph == 0 || !impl_->loadGlyph(glyph, advance)) return std::nullopt;
  // The slot holds the outline just loaded, already emboldened and transformed but still in font
  // units.
  return readGlyphOutline(impl_->face->glyph->outline, impl_->scale);
}

}  // namespace vimbel
