// Writes the built-in movies and their pictures into a folder:
//   make-built-in-movies "data/Resources/Tavro Movies"
// The pictures are drawn here: a walking caveman, a wakeboarder on waves and
// five slide backgrounds, saved as baseline JPEG files.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The JPEG library's header needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "BuiltInMovieModels.h"
#include "files/MovieFile.h"

namespace {

struct Colour {
  int red, green, blue;
};

// An RGB canvas stored as three bytes per pixel, row by row from the top. Every drawing call goes
// through plot, which drops points off the canvas, so shapes may run past the edges. The
// constructor fills the whole canvas with the background colour.
class Canvas {
 public:
  Canvas(int width, int height, Colour background)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 3) {
    rectangle(0, 0, width, height, background);
  }

  void plot(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    pixel[0] = static_cast<unsigned char>(colour.red);
    pixel[1] = static_cast<unsigned char>(colour.green);
    pixel[2] = static_cast<unsigned char>(colour.blue);
  }

  void rectangle(int x0, int y0, int x1, int y1, Colour colour) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) plot(x, y, colour);
  }

  // Scans the bounding square with truncated bounds and plots the integer points within radius of
  // the centre. For example, disc(52, 21, 1.5) scans x from 50 to 53 and y from 19 to 22.
  void disc(double cx, double cy, double radius, Colour colour) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
      for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) plot(x, y, colour);
  }

  // Draws a thick line by stamping discs along it, two steps per pixel of length, so that
  // neighbouring discs overlap. A length of 10 gives 21 steps and 22 discs, both ends included.
  void line(double x0, double y0, double x1, double y1, double thickness, Colour colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = static_cast<int>(length * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness / 2, colour);
    }
  }

  // Writes the pixels as a JPEG of quality 85 through libjpeg, one scanline at a time. It returns
  // false only when the file cannot be opened or fclose fails; library errors go to libjpeg's
  // standard error manager.
  bool saveJpeg(const std::filesystem::path& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      // libjpeg takes non-const rows; the compressor only reads them.
      JSAMPROW row = const_cast<JSAMPROW>(&pixels_[info.next_scanline * width_ * 3]);
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
  }

 private:
  int width_;
  int height_;
  std::vector<unsigned char> pixels_;
};

constexpr Colour skin{230, 180, 130};
constexpr Colour hair{70, 40, 20};
constexpr Colour fur{150, 90, 40};
constexpr Colour wood{110, 70, 30};

Canvas caveman(int frame) {
  Canvas canvas(96, 96, {250, 230, 190});
  // sin(frame times pi over 2) times 14 gives 14, 0, -14 and 0 for frames 1 to 4. The legs and
  // arms therefore swing through one cycle over the four frames.
  const double swing = std::sin(frame * M_PI / 2) * 14;
  canvas.line(48, 62, 48 - swing, 90, 7, skin);  // legs
  canvas.line(48, 62, 48 + swing, 90, 7, skin);
  canvas.line(48, 34, 48, 64, 16, fur);  // body
  canvas.line(48, 40, 68, 30 - swing / 2, 5, skin);  // arm and club
  canvas.line(68, 30 - swing / 2, 78, 6 - swing / 2, 9, wood);
  canvas.line(48, 40, 32, 56 + swing / 3, 5, skin);
  canvas.disc(48, 22, 11, skin);  // head
  canvas.line(38, 14, 58, 14, 6, hair);
  canvas.disc(52, 21, 1.5, hair);
  return canvas;
}

Canvas wakeboarder(int frame) {
  Canvas canvas(120, 90, {40, 110, 170});
  for (int wave = 0; wave < 6; ++wave) {
    const double y = 60 + wave * 6;
    // Six rows of wave dots, 6 pixels apart from y 60 downward. Adding frame times 8 shifts the
    // phase, so the waves move from frame to frame.
    for (int x = 0; x < 120; x += 2)
      canvas.disc(x, y + 2 * std::sin((x + frame * 8 + wave * 15) / 9.0), 1.2, {200, 230, 250});
  }
  // The lean follows the same four-frame cycle as the caveman's swing, reaching 4, 0, -4 and 0.
  const double lean = std::sin(frame * M_PI / 2) * 4;
  canvas.line(30, 66 + lean, 90, 62 - lean, 6, {220, 60, 40});  // board
  canvas.line(52, 63, 58 + lean, 44, 5, {40, 40, 60});  // legs
  canvas.line(70, 62, 62 + lean, 44, 5, {40, 40, 60});
  canvas.line(60 + lean, 44, 62 + lean, 26, 10, {250, 200, 40});  // jacket
  canvas.line(62 + lean, 32, 100, 30, 3, skin);  // arms to the rope
  canvas.line(100, 30, 120, 26, 1, {240, 240, 240});
  canvas.disc(62 + lean, 18, 7, skin);
  return canvas;
}

// Linear mix with truncation: t of 0 gives a, and t of 1 gives b.
Colour mixed(Colour a, Colour b, double t) {
  return {static_cast<int>(a.red + (b.red - a.red) * t),
          static_cast<int>(a.green + (b.green - a.green) * t),
          static_cast<int>(a.blue + (b.blue - a.blue) * t)};
}

// A Slide Show background: a dark gradient with rings of a slightly lighter
// tone. Every colour stays dark enough that the white titles keep a contrast
// of at least 4.5 to 1 wherever their letters go.
Canvas slide(int screen) {
  const Colour from[] = {{10, 30, 80}, {90, 10, 40}, {10, 70, 45}, {90, 50, 10}, {50, 15, 90}};
  const Colour to[] = {{30, 70, 140}, {150, 40, 50}, {30, 110, 70}, {140, 80, 20}, {100, 40, 150}};
  // screen runs from 1 to 5, so it indexes the tables from 0.
  const Colour a = from[screen - 1];
  const Colour b = to[screen - 1];
  Canvas canvas(468, 60, a);
  // Paints the gradient one pixel column at a time. Dividing by 467 gives the last column exactly
  // b.
  for (int x = 0; x < 468; ++x) canvas.rectangle(x, 0, x + 1, 60, mixed(a, b, x / 467.0));
  constexpr Colour white{255, 255, 255};
  for (int i = 0; i < 7; ++i) {
    // For screen 1 and ring 0: x is 39, y is 12 + 11 % 40 = 23, and the radius is 8 + 1 % 4 * 3 =
    // 11. Each ring is the local gradient colour moved 15 percent toward white, drawn as 90 small
    // discs.
    const double x = 30 + i * 68 + screen * 9;
    const double y = 12 + (i * 17 + screen * 11) % 40;
    const double radius = 8 + (i + screen) % 4 * 3;
    const Colour ring = mixed(mixed(a, b, x / 467.0), white, 0.15);
    for (int step = 0; step < 90; ++step) {
      const double angle = step * 2 * M_PI / 90;
      canvas.disc(x + radius * std::cos(angle), y + radius * std::sin(angle), 1.2, ring);
    }
  }
  return canvas;
}

bool writePictures(const std::filesystem::path& folder) {
  bool ok = true;
  for (int frame = 1; frame <= 4; ++frame) {
    // The save comes before && ok, so a failure never skips later pictures; ok ends false if any
    // save failed.
    ok = caveman(frame).saveJpeg(folder / ("caveman" + std::to_string(frame) + ".jpg")) && ok;
    ok = wakeboarder(frame).saveJpeg(folder / ("wakebrd" + std::to_string(frame) + ".jpg")) && ok;
  }
  for (int screen = 1; screen <= 5; ++screen)
    ok = slide(screen).saveJpeg(folder / ("slide" + std::to_string(screen) + ".jpg")) && ok;
  return ok;
}

}  // namespace

// Exits with 2 on wrong usage, 1 if any picture or movie file failed to write, and 0 otherwise.
// The pictures are written first, then each model from builtInMovieSources into the same folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-built-in-movies FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  bool ok = writePictures(folder);
  for (const auto& source : vimbel::test::builtInMovieSources()) {
    vimbel::Model model;
    source.build(model);
    // As with the pictures, the write comes before && ok so every movie file is attempted.
    ok = vimbel::writeMovieFile(model, *model.movie(), (folder / source.fileName).string()) && ok;
  }
  if (!ok) std::fprintf(stderr, "make-built-in-movies: could not write everything into %s\n", argv[1]);
  return ok ? 0 : 1;
}
