/*
 * Opens real font files through OutlineFont and checks cell metrics, ABC widths per byte, and
 * glyph outlines in y-up fixed-point pixels with cubics already turned into quadratics. The byte
 * given to glyphOutline goes through the font's character set first, so one byte can name
 * different glyphs. Tests that need a particular installed face skip when it is absent. The
 * damaged-file test requires only that nothing crashes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fonts/FontService.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

std::unique_ptr<OutlineFont> dejaVu(std::uint8_t charSet = 0) {
  return defaultFontService().createFont({"DejaVu Sans", false, false, false, charSet});
}

// Highest and lowest y of a glyph's points, in whole pixels.
std::pair<int, int> verticalExtent(const GlyphOutline& outline) {
  // Starting outside any expected range lets the first point set both ends.
  int top = -100000, bottom = 100000;
  auto see = [&](const OutlinePoint& p) {
    top = std::max(top, p.y.integerPart());
    bottom = std::min(bottom, p.y.integerPart());
  };
  for (const auto& contour : outline) {
    see(contour.start);
    for (const auto& record : contour.records) {
      for (const auto& p : record.points) see(p);
    }
  }
  return {top, bottom};
}

TEST(OutlineFont, MetricsAreThoseOfA16380PixelCell) {
  const auto font = dejaVu();
  ASSERT_TRUE(font);
  const OutlineMetrics& m = font->metrics();
  // DejaVu Sans's horizontal header equals its Windows ascent and descent.
  EXPECT_NEAR(m.macAscent - m.macDescent, outlineFontHeight, 1);
  EXPECT_LT(m.macDescent, 0);
  EXPECT_GT(m.ascent, 0);
  EXPECT_LT(m.ascent, m.macAscent);
  EXPECT_GT(m.averageCharWidth, 3000);
  EXPECT_LT(m.averageCharWidth, 12000);
}

TEST(OutlineFont, WidthsAddUpToTheAdvance) {
  const auto font = dejaVu();
  ASSERT_TRUE(font);
  AbcTable widths{};
  EXPECT_TRUE(font->abcWidths(widths));
  const AbcWidth l = widths['l'];
  EXPECT_GT(l.a, 0);
  EXPECT_GT(l.b, 0);
  EXPECT_GT(l.c, 0);
  EXPECT_EQ(widths[0xE9].advance(), widths['e'].advance());  // é advances like e in this font
  // b is 0 for a space, so its advance comes from a and c alone.
  EXPECT_EQ(widths[' '].b, 0);
  EXPECT_GT(widths[' '].advance(), 0);
  EXPECT_GT(widths['W'].advance(), widths['i'].advance());
}

TEST(OutlineFont, GlyphOutlinesAreYUpFromTheBaseline) {
  const auto font = dejaVu();
  ASSERT_TRUE(font);
  const auto l = font->glyphOutline('l');
  ASSERT_TRUE(l);
  ASSERT_EQ(l->size(), 1u);
  EXPECT_EQ(l->front().records.size(), 1u);
  EXPECT_EQ(l->front().records[0].kind, OutlinePrimitive::Line);
  const auto [top, bottom] = verticalExtent(*l);
  // The stem of l stands on the baseline, so its lowest point is at y 0.
  EXPECT_EQ(bottom, 0);
  EXPECT_GT(top, font->metrics().ascent / 2);

  const auto o = font->glyphOutline('o');
  ASSERT_TRUE(o);
  // The outer and inner rings of o.
  EXPECT_EQ(o->size(), 2u);
  EXPECT_EQ(o->front().records.front().kind, OutlinePrimitive::QuadraticSpline);
}

TEST(OutlineFont, BytesAboveTheAsciiRangeHaveTheirOwnGlyphs) {
  const auto western = dejaVu();
  ASSERT_TRUE(western);
  const auto eAcute = western->glyphOutline(0xE9);
  const auto e = western->glyphOutline('e');
  ASSERT_TRUE(eAcute && e);
  EXPECT_GT(eAcute->size(), e->size());
  // 0x81 has no character in the Western table, so there is no glyph for it.
  EXPECT_FALSE(western->glyphOutline(0x81));  // undefined byte: no outline

  // The same byte is a Cyrillic letter in the Russian character set.
  const auto russian = dejaVu(204);
  ASSERT_TRUE(russian);
  EXPECT_NE(*russian->glyphOutline(0xE9), *eAcute);
}

TEST(OutlineFont, CubicFacesComeOutAsQuadratics) {
  const auto location = defaultFontService().findFace("Nimbus Sans", false, false);
  // Only an .otf face is taken as carrying cubic outlines; anything else skips the test.
  if (!location || location->file.extension() != ".otf") GTEST_SKIP() << "no CFF font installed";
  const auto font = OutlineFont::openFile(location->file, location->index, {}, 0);
  ASSERT_TRUE(font);
  const auto o = font->glyphOutline('O');
  ASSERT_TRUE(o);
  ASSERT_EQ(o->size(), 2u);
  for (const auto& contour : *o) {
    for (const auto& record : contour.records) {
      if (record.kind == OutlinePrimitive::QuadraticSpline) {
        // Only spline records are checked: each holds one control point and one end point.
        EXPECT_EQ(record.points.size(), 2u);
      }
    }
  }
  const auto [top, bottom] = verticalExtent(*o);
  EXPECT_GT(top, 8000);
  // The bottom of O dips below the baseline.
  EXPECT_LT(bottom, 0);
}

TEST(OutlineFont, DamagedFontFilesNeverCrash) {
  const auto location = defaultFontService().findFace("DejaVu Sans", false, false);
  ASSERT_TRUE(location);
  const std::string whole = test::readFileBytes(location->file);
  test::TempDir dir;
  // The file is cut to 0 bytes, 12 bytes, a third of its size and all but its last 100 bytes. A
  // cut that fails to open is acceptable; the width and outline calls run only on those that open.
  for (std::size_t keep : {std::size_t{0}, std::size_t{12}, whole.size() / 3, whole.size() - 100}) {
    const auto path = dir / ("cut" + std::to_string(keep) + ".ttf");
    test::writeFileBytes(path, whole.substr(0, keep));
    const auto font = OutlineFont::openFile(path, 0, {}, 0);
    if (!font) continue;
    AbcTable widths{};
    font->abcWidths(widths);
    for (int byte = 0; byte < 256; ++byte) font->glyphOutline(static_cast<std::uint8_t>(byte));
  }
  std::string garbage = whole.substr(0, 4096);
  // The first 200 bytes stay intact and every seventh byte after them is overwritten, so the
  // header can still parse while the data behind it is scrambled.
  for (std::size_t i = 200; i < garbage.size(); i += 7) garbage[i] = static_cast<char>(i * 31);
  if (const auto font = OutlineFont::openMemory(garbage, 0)) {
    for (int byte = 0; byte < 256; ++byte) font->glyphOutline(static_cast<std::uint8_t>(byte));
  }
  EXPECT_FALSE(OutlineFont::openMemory("not a font", 0));
}

TEST(OutlineFont, MissingBoldFacesAreEmboldened) {
  const auto light = defaultFontService().findFace("DejaVu Sans Light", true, false);
  // Asking for bold from a light-only family must come back with emboldening. The skip covers
  // systems where that family is missing or has another file.
  if (!light || light->file.filename() != "DejaVuSans-ExtraLight.ttf") GTEST_SKIP() << "no light-only family";
  EXPECT_TRUE(light->synthesis.embolden);
  const auto plain = OutlineFont::openFile(light->file, light->index, {}, 0);
  // The same face is opened with and without the synthesis flags, so any change in width comes
  // from emboldening.
  const auto bold = OutlineFont::openFile(light->file, light->index, light->synthesis, 0);
  ASSERT_TRUE(plain && bold);
  AbcTable plainWidths{}, boldWidths{};
  plain->abcWidths(plainWidths);
  bold->abcWidths(boldWidths);
  EXPECT_GT(boldWidths['l'].b, plainWidths['l'].b);
}

}  // namespace
}  // namespace vimbel
