// Renders a compiled movie of texts in two fonts, two sizes and every
// alignment with an independent Flash player, and compares the ink with
// FreeType's own rasterisation of the same texts at the same places.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <sstream>

#include "compiler/CompileMovie.h"
#include "fonts/FontService.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

constexpr int cellWidth = 480, cellHeight = 90;
constexpr int columns = 4, rows = 9;
constexpr int movieWidth = cellWidth * columns, movieHeight = cellHeight * rows;
const std::string sample = "Hello, World \xE9";

struct TextCase {
  std::string font;
  int size;
  int horizontal;
  int vertical;
  int column;
  int row;
  // Where the text's alignment point lies: near the cell's left, middle or
  // right, and near its top, middle or bottom.
  int anchorX() const { return column * cellWidth + (horizontal == 0 ? 20 : horizontal == 1 ? 240 : 460); }
  int anchorY() const { return row * cellHeight + (vertical == 0 ? 15 : vertical == 1 ? 45 : 80); }
};

std::vector<TextCase> allCases() {
  const std::pair<std::string, int> styles[] = {
      {"DejaVu Sans", 24}, {"DejaVu Sans", 40}, {"Liberation Serif", 24}, {"Liberation Serif", 40}};
  std::vector<TextCase> cases;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      cases.push_back({styles[column].first, styles[column].second, row % 3, row / 3, column, row});
    }
  }
  return cases;
}

// A grey image, one byte per pixel, row after row.
struct Grey {
  int width = movieWidth, height = movieHeight;
  std::vector<unsigned char> pixels = std::vector<unsigned char>(static_cast<std::size_t>(movieWidth) * movieHeight);
  unsigned char at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// FreeType's picture of one text: the face at the pixel size the movie shows
// it in, its glyphs one advance apart, aligned as the text object asks.
class FreeTypeReference {
 public:
  FreeTypeReference() { FT_Init_FreeType(&library_); }
  ~FreeTypeReference() { FT_Done_FreeType(library_); }

  void draw(const TextCase& text, Grey& canvas) {
    const auto location = defaultFontService().findFace(text.font, false, false);
    ASSERT_TRUE(location);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library_, location->file.c_str(), location->index, &face), 0);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The font's cell (Windows ascent plus descent) is size × 96 / 72 pixels high.
    const double cell = os2->usWinAscent + os2->usWinDescent;
    const double emPixels = face->units_per_EM * text.size * 96.0 / 72.0 / cell;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72);

    // Lay the glyphs out on a baseline at y = 0 (y up, 26.6 pixels) and measure
    // the ink's on-curve extremes; the bounds also take in the pen's start.
    std::vector<FT_Glyph> keep;
    FT_Pos penX = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (unsigned char byte : sample) {
      // The sample's bytes are their own code points (Latin-1 agrees with Windows-1252 there).
      ASSERT_EQ(FT_Load_Char(face, byte, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
      FT_Glyph glyph = nullptr;
      FT_Get_Glyph(face->glyph, &glyph);
      FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
      FT_Outline_Translate(&outline, penX, 0);
      for (int i = 0; i < outline.n_points; ++i) {
        if (FT_CURVE_TAG(outline.tags[i]) != FT_CURVE_TAG_ON) continue;
        minX = std::min(minX, outline.points[i].x);
        maxX = std::max(maxX, outline.points[i].x);
        minY = std::min(minY, outline.points[i].y);
        maxY = std::max(maxY, outline.points[i].y);
      }
      penX += face->glyph->advance.x;
      keep.push_back(glyph);
    }
    const FT_Pos originX = text.horizontal == 0 ? -minX : text.horizontal == 1 ? (-maxX - minX) / 2 : -maxX;
    const FT_Pos originY = text.vertical == 0 ? -maxY : text.vertical == 1 ? (-maxY - minY) / 2 : -minY;

    // Into the canvas: its rows run down from the top, FreeType's up from the bottom.
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(canvas.height);
    target.width = static_cast<unsigned>(canvas.width);
    target.pitch = canvas.width;
    target.buffer = canvas.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    for (FT_Glyph glyph : keep) {
      FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
      FT_Outline_Translate(&outline, originX + text.anchorX() * 64, originY + (canvas.height - text.anchorY()) * 64);
      FT_Outline_Get_Bitmap(library_, &outline, &target);
      FT_Done_Glyph(glyph);
    }
    FT_Done_Face(face);
  }

 private:
  FT_Library library_ = nullptr;
};

// Intersection over union of the ink, pixel by pixel in grey amounts: two
// anti-aliasing rasterisers disagree on which edge pixels pass a threshold,
// far less on how much ink they hold (a shift by one pixel drops this to ~0.5).
double inkOverlap(const Grey& a, const Grey& b, int x0, int y0, int x1, int y1) {
  long both = 0, either = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      both += std::min(a.at(x, y), b.at(x, y));
      either += std::max(a.at(x, y), b.at(x, y));
    }
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

std::optional<Grey> readPng(const std::filesystem::path& png) {
  const auto raw = png.string() + ".gray";
  const auto result = test::runTool({"convert", png.string(), "-colorspace", "Gray", "-depth", "8", "gray:" + raw});
  if (result.exitCode != 0) return std::nullopt;
  const std::string bytes = test::readFileBytes(raw);
  Grey image;
  if (bytes.size() != image.pixels.size()) return std::nullopt;
  std::copy(bytes.begin(), bytes.end(), image.pixels.begin());
  return image;
}

void addText(Model& model, const TextCase& text, int index) {
  const std::string name = "Text " + std::to_string(index);
  ObjectRecord* object = model.createObject(name);
  object->movieName = "M";
  object->sceneName = "S";
  object->objectKind() = ObjectKind::text;
  ObjectLook& look = object->looks[0];
  look.text = sample;
  look.fontName = text.font;
  look.fontSize = text.size;
  look.horizontalAlign = text.horizontal;
  look.verticalAlign = text.vertical;
  look.colours.fillRed = look.colours.fillGreen = look.colours.fillBlue = 255;

  EffectRecord* path = model.createEffect(name + " Path");
  path->movieName = "M";
  path->sceneName = "S";
  path->objectName = name;
  path->effectKind = EffectKind::stationaryPath;
  path->designWidth = movieWidth;
  path->designHeight = movieHeight;
  path->points[0].x = static_cast<float>(text.anchorX());
  path->points[0].y = static_cast<float>(text.anchorY());
  EventRecord* event = model.createEvent(name + " Event");
  event->movieName = "M";
  event->sceneName = "S";
  event->effectName = path->name;
}

TEST(TextRender, InkMatchesFreeTypesOwnRasterisation) {
  Model model;
  MovieRecord* movie = model.createMovie("M");
  movie->width = movieWidth;
  movie->height = movieHeight;
  movie->includeInactive = 0;
  SceneRecord* scene = model.createScene("S");
  scene->movieName = "M";
  scene->duration = 1.0f;
  const auto cases = allCases();
  for (std::size_t i = 0; i < cases.size(); ++i) addText(model, cases[i], static_cast<int>(i));

  test::TempDir dir;
  CompileSettings settings;
  settings.installDirectory = dir.path();
  test::RecordingUi ui;
  RandomSource random(1);
  ASSERT_TRUE(compileMovie(model, settings, ui, random, 0, "M", EditorKind::text));
  EXPECT_TRUE(ui.messages.empty());
  const auto swf = dir / settings.previewFileName;
  const auto parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;

  const auto rendered = test::swfRender(swf, dir / "text", {5});
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  if (const char* keep = std::getenv("VIMBEL_KEEP_RENDERS")) {
    std::filesystem::copy_file(dir / "text-5.png", std::filesystem::path(keep) / "text-render.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const auto shown = readPng(dir / "text-5.png");
  ASSERT_TRUE(shown);

  Grey expected;
  FreeTypeReference reference;
  for (const auto& text : cases) reference.draw(text, expected);
  if (const char* keep = std::getenv("VIMBEL_KEEP_RENDERS")) {
    test::writeFileBytes(std::filesystem::path(keep) / "text-expected.gray",
                         std::string(expected.pixels.begin(), expected.pixels.end()));
  }
  std::ostringstream report;
  for (const auto& text : cases) {
    const int x0 = text.column * cellWidth, y0 = text.row * cellHeight;
    const double overlap = inkOverlap(*shown, expected, x0, y0, x0 + cellWidth, y0 + cellHeight);
    report << text.font << " " << text.size << " h" << text.horizontal << " v" << text.vertical << ": " << overlap << "\n";
    EXPECT_GT(overlap, 0.9) << text.font << " " << text.size << " h" << text.horizontal << " v" << text.vertical;
  }
  EXPECT_GT(inkOverlap(*shown, expected, 0, 0, movieWidth, movieHeight), 0.9) << report.str();
}

}  // namespace
}  // namespace vimbel
