/*
 * Builds text shapes with buildTextShape, using DejaVu Sans from a FontCache, and replays their
 * records with traceShape. Positions are checked against glyph start points read from the same
 * font and against the advances and scale that the build writes into the shared metrics. The
 * checks after a build therefore read that build's metrics. Every build adds to the fixture's
 * movie. The last test damages a copy of a font's glyph table and checks that the error is
 * reported while a shape is still returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ShapeTrace.h"
#include "compiler/text/TextOutlineRenderer.h"
#include "compiler/text/TextShapeBuilder.h"
#include "fonts/FontService.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

using test::ShapeTrace;
using test::TracePoint;
using test::traceShape;

class TextShapeTest : public ::testing::Test {
 protected:
  // The outline alpha of 50 set here reaches the line style as 127.
  TextShapeRequest request(const std::string& text, int size = 24) {
    TextShapeRequest r;
    r.fontName = "DejaVu Sans";
    r.text = text;
    r.pointSize = size;
    r.fill = {255, 255, 255, 100};
    r.outline = {255, 0, 0, 50};
    return r;
  }
  SwfShape* build(const TextShapeRequest& r) { return buildTextShape(r, metrics, movie, fonts, ui); }
  const OutlineFont& font() { return *fonts.font({"DejaVu Sans"}); }
  TracePoint glyphStart(unsigned char byte) {
    // Gives the start point of the glyph's first contour, cut to whole font units, with y up as in
    // the font.
    const auto start = font().glyphOutline(byte)->front().start;
    return {start.x.integerPart(), start.y.integerPart()};
  }
  // Reads the metrics filled in by the most recent build.
  int advance(unsigned char byte) { return metrics.advances[byte].advance(); }
  // The measuring pass starts its bounds at the pen origin, so the text's
  // bounds take in where that origin lands: the first glyph's start less its
  // own start point.
  ShapeTrace traceWithOrigin(const SwfShape& shape, unsigned char firstByte) {
    ShapeTrace trace = traceShape(shape);
    const TracePoint first = trace.figureStarts.at(0), own = glyphStart(firstByte);
    // The glyph's own y is added rather than subtracted because the shape's y runs down while the
    // font's runs up. For example, a first figure at (100, −50) with an own start of (10, 30) puts
    // the origin at (90, −20).
    const TracePoint origin{first.x - own.x, first.y + own.y};
    trace.minX = std::min(trace.minX, origin.x);
    trace.maxX = std::max(trace.maxX, origin.x);
    trace.minY = std::min(trace.minY, origin.y);
    trace.maxY = std::max(trace.maxY, origin.y);
    return trace;
  }

  SwfMovie movie;
  FontCache fonts;
  test::RecordingUi ui;
  TextMetrics metrics;
};

// Spaces draw nothing and leave just the end record. The fill style is still added, and there is
// no line style because the request has no outline width.
TEST_F(TextShapeTest, SpacesGiveOnlyTheStylesAndTheEnd) {
  const SwfShape* shape = build(request("   "));
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->records().size(), 1u);
  EXPECT_TRUE(std::holds_alternative<SwfEndShape>(shape->records()[0]));
  EXPECT_EQ(shape->fillStyles().size(), 1u);
  EXPECT_TRUE(shape->lineStyles().empty());
  EXPECT_EQ(movie.tags().size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TextShapeTest, ASecondLineStartsAtTheLeftOneLineStepLower) {
  const SwfShape* shape = build(request("AB\r\nC"));
  ASSERT_NE(shape, nullptr);
  const ShapeTrace trace = traceWithOrigin(*shape, 'A');
  ASSERT_EQ(trace.figureStarts.size(), 3u);
  const TracePoint a = trace.figureStarts[0], b = trace.figureStarts[1], c = trace.figureStarts[2];
  // Left and top alignment: the left edge and top sit on the origin.
  EXPECT_EQ(trace.minX, 0);
  EXPECT_EQ(trace.minY, 0);
  // The second glyph one advance further; the third back at the left, a line lower (y down).
  EXPECT_EQ(b.x - a.x, glyphStart('B').x - glyphStart('A').x + advance('A'));
  EXPECT_EQ(c.x - a.x, glyphStart('C').x - glyphStart('A').x);
  // 24 points × 96 / 72 = 32 pixels. These are turned into shape units by × 20 / scale and
  // negated, so lineStep is negative.
  const int lineStep = static_cast<int>(-mulDiv(24, 96, 72) * 20 / metrics.scale);
  // lineStep is negative, so subtracting it puts C lower in the shape's y-down space, after
  // allowing for the two glyphs' own starts.
  EXPECT_EQ(c.y - a.y, -(glyphStart('C').y - glyphStart('A').y) - lineStep);
  EXPECT_NEAR(lineStep, -16380, 30);  // about one font height
}

TEST_F(TextShapeTest, EachAlignmentPutsItsEdgeOrCentreOnTheOrigin) {
  for (int h = 0; h < 3; ++h) {
    for (int v = 0; v < 3; ++v) {
      TextShapeRequest r = request("Hello, World \xE9");
      r.horizontalAlign = h;
      r.verticalAlign = v;
      const ShapeTrace trace = traceWithOrigin(*build(r), 'H');
      const std::string where = "h" + std::to_string(h) + " v" + std::to_string(v);
      // Left edge, centre or right edge on 0 (halving may leave a unit); likewise top, middle, bottom.
      const int across[] = {trace.minX, trace.minX + trace.maxX, trace.maxX};
      const int down[] = {trace.minY, trace.minY + trace.maxY, trace.maxY};
      EXPECT_LE(std::abs(across[h]), h == 1 ? 1 : 0) << where;
      EXPECT_LE(std::abs(down[v]), v == 1 ? 1 : 0) << where;
    }
  }
}

TEST_F(TextShapeTest, MetricsDescribeTheInkAndScale) {
  const ShapeTrace trace = traceWithOrigin(*build(request("Hello\r\nWorld", 36)), 'H');
  EXPECT_DOUBLE_EQ(metrics.scale, 96.0 * 36 / 58968);
  EXPECT_FLOAT_EQ(metrics.lineHeight, 16380 / 20.0f);  // DejaVu's Mac ascent and descent fill its cell
  EXPECT_EQ(metrics.fillIndex, 1);
  EXPECT_EQ(metrics.lineIndex, 0);
  // The ink size is the traced extent, origin included, divided by 20.
  EXPECT_EQ(metrics.inkWidth, (trace.maxX - trace.minX) / 20);
  EXPECT_EQ(metrics.inkHeight, (trace.maxY - trace.minY) / 20);
  EXPECT_GT(metrics.inkHeight, 16380 / 20);  // two lines
}

TEST_F(TextShapeTest, AnOutlineNarrowerThanOnePixelDrawsNoLine) {
  TextShapeRequest r = request("Hi");
  const SwfShape* plain = build(r);
  EXPECT_TRUE(plain->lineStyles().empty());
  EXPECT_EQ(std::get<SwfStyleChange>(plain->records()[0]).lineIndex, 0);

  r.outlineWidth = 2;
  const SwfShape* outlined = build(r);
  ASSERT_EQ(outlined->lineStyles().size(), 1u);
  // Two pixels × 20 = 40 units, divided by the scale, so the line width is stored in the shape's
  // unscaled units.
  EXPECT_EQ(outlined->lineStyles()[0].width, static_cast<int>(40 / metrics.scale));
  EXPECT_EQ(outlined->lineStyles()[0].colour, SwfColour(255, 0, 0, 127));
  EXPECT_EQ(std::get<SwfStyleChange>(outlined->records()[0]).lineIndex, 1);
  EXPECT_EQ(outlined->fillStyles().size(), 1u);
}

TEST_F(TextShapeTest, HighBytesDrawTheirOwnGlyphsAndUndefinedOnesStillAdvance) {
  // The byte 0xE9 draws its own accented glyph: it has more edges than "e" and is taller.
  const ShapeTrace e = traceShape(*build(request("e")));
  const ShapeTrace eAcute = traceShape(*build(request("\xE9")));
  EXPECT_GT(eAcute.edgeEnds.size(), e.edgeEnds.size());
  EXPECT_GT(eAcute.maxY - eAcute.minY, e.maxY - e.minY);  // the accent rises above the e

  // The literal is split so that "\x81" does not take in the B as a further hex digit. Byte 0x81
  // draws no figure, so there are only two starts, yet its advance still moves B along.
  const ShapeTrace gap = traceShape(*build(request("A\x81" "B")));
  ASSERT_EQ(gap.figureStarts.size(), 2u);
  EXPECT_EQ(gap.figureStarts[1].x - gap.figureStarts[0].x,
            glyphStart('B').x - glyphStart('A').x + advance('A') + advance(0x81));
}

// A missing face gives exactly one notice, and the text is still drawn with a substitute, so there
// are more than two records.
TEST_F(TextShapeTest, AMissingFaceIsReportedAndReplacedByArial) {
  TextShapeRequest r = request("Hi");
  r.fontName = "No Such Face";
  const SwfShape* shape = build(r);
  ASSERT_NE(shape, nullptr);
  EXPECT_GT(shape->records().size(), 2u);
  const std::vector<test::RecordedMessage> expected = {
      {"notice", "Notice", "Could not find the font named \"No Such Face\".\nSubstituted a default font."}};
  EXPECT_EQ(ui.messages, expected);
}

// In letter mode the baseline lands on the origin. Ink lies above it, which is negative y in the
// shape, so maxY is 0. Centre alignment puts the ink across 0, within one unit.
TEST_F(TextShapeTest, ALetterHangsFromItsOwnBaseline) {
  TextShapeRequest r = request("W");
  r.letterMode = true;
  r.horizontalAlign = 1;
  const ShapeTrace trace = traceWithOrigin(*build(r), 'W');
  EXPECT_EQ(trace.maxY, 0);  // baseline on the origin, ink above it
  EXPECT_LE(std::abs(trace.minX + trace.maxX), 1);
  EXPECT_NE(metrics.letterOffset, 0.0f);
}

}  // namespace
}  // namespace vimbel

namespace vimbel {
namespace {

// A font file whose tables read well but whose glyph data is garbage: the
// font is created, its widths fail ("Glyph Error") and no glyph has an
// outline, yet the shape is built.
TEST(DamagedFont, ReportsAGlyphErrorAndStillBuildsTheShape) {
  // The test works on a byte copy of an installed font file, so the installed file is not altered.
  const auto location = defaultFontService().findFace("DejaVu Sans Mono", false, false);
  ASSERT_TRUE(location);
  std::string bytes = test::readFileBytes(location->file);
  // Overwrite the glyph table ('glyf'), found through the table directory.
  const std::size_t tables = static_cast<unsigned char>(bytes[4]) * 256 + static_cast<unsigned char>(bytes[5]);
  for (std::size_t i = 0; i < tables; ++i) {
    // Table records are 16 bytes each, starting at byte 12: a tag, a checksum, an offset and a
    // length, all read big-endian.
    const std::size_t entry = 12 + 16 * i;
    if (bytes.compare(entry, 4, "glyf") != 0) continue;
    auto word = [&](std::size_t at) {
      return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) << 24 |
             static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
             static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
             static_cast<unsigned char>(bytes[at + 3]);
    };
    const std::size_t offset = word(entry + 8), length = word(entry + 12);
    // Every byte of the table is overwritten with a pattern taken from its position. The loop
    // stops at the end of the file even if the recorded length runs past it.
    for (std::size_t k = offset; k < offset + length && k < bytes.size(); ++k) bytes[k] = static_cast<char>(0x7F ^ k);
  }
  test::TempDir dir;
  test::writeFileBytes(dir / "damaged.ttf", bytes);
  // This service searches only the temporary folder, so the damaged file is the only face it can
  // find.
  const FontService damagedOnly({dir.path()});
  FontCache fonts(damagedOnly);
  SwfMovie movie;
  test::RecordingUi ui;
  TextMetrics metrics;
  TextShapeRequest request;
  request.fontName = "DejaVu Sans Mono";
  request.text = "Hello\r\n\xE9";
  const SwfShape* shape = buildTextShape(request, metrics, movie, fonts, ui);
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(std::holds_alternative<SwfEndShape>(shape->records().back()));
  // Several glyphs fail, but only a single error message is reported.
  const std::vector<test::RecordedMessage> expected = {{"error", "Error", "Glyph Error"}};
  EXPECT_EQ(ui.messages, expected);
}

}  // namespace
}  // namespace vimbel
