// Our frames against those of the independent player (swf-render), for movies
// that use every fill, transform, colour transform and clip layer the program
// writes. The measure, per frame: the mean absolute difference of each colour
// channel is below 3, and no blob of differing pixels exists. The independent
// player does not smooth bitmaps in SWF 4 movies while ours does, so pictures
// here are shown at 1:1 or hold smooth content where smoothing changes little.
// Clip layers are placed as masks here: the independent player ignores a clip
// depth that comes with a move (the compiler's way of turning an object on the
// stage into a mask), so that form is checked by the renderer's own tests.
// Both pictures of every frame are kept side by side in
// test-tmp/player-compare/ of the build tree for a look.

#include <gtest/gtest.h>

#include <cmath>

#include <QImage>
#include <QPainter>

#include "player/FrameComparison.h"
#include "player/Player.h"
#include "player/TestMovies.h"
#include "support/ExternalTool.h"
#include "support/TestFiles.h"

namespace vimbel::player {
namespace {

using test::transform;
using test::translation;

// A picture with smooth content: colour ramps and a soft disc.
QImage photo(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot(x - w / 2.0, y - h / 2.0) / (w / 2.0);
      const int shade = static_cast<int>(std::clamp(1.0 - d, 0.0, 1.0) * 120);
      image.setPixel(x, y, qRgb(std::min(255, x * 255 / w + shade), y * 255 / h, std::min(255, 90 + shade)));
    }
  }
  return image;
}

SwfGradientFill gradient(bool linear, std::vector<SwfGradientRecord> records, const SwfMatrix& matrix) {
  SwfGradientFill fill;
  fill.isLinear = linear;
  fill.gradient = std::move(records);
  fill.matrix = matrix;
  return fill;
}

// One feature family per frame, 320 x 240 on a light background.
test::MovieWriter featureMovie() {
  test::MovieWriter w(320, 240, 10);
  w.background(SwfColour(250, 245, 230));
  const auto red = w.rectangle(60, 40, SwfColour(220, 30, 30));
  const auto blue = w.rectangle(50, 50, SwfColour(30, 60, 200, 255));
  const auto ring = w.ring(70, 30, SwfColour(20, 20, 20));
  const auto letter = w.letter(60, SwfColour(120, 20, 160));
  const auto line = w.polyline({{20, 200}, {120, 150}, {200, 210}, {300, 160}}, 100, SwfColour(0, 120, 60));
  const auto thin = w.polyline({{10, 20}, {310, 40}}, 20, SwfColour(0, 0, 0));

  // Frame 1: matrices (scale, rotation, skew), even-odd holes, curves, lines.
  w.place(1, red, translation(10, 10));
  w.place(2, red, transform(0.866, 0.866, 0.5, -0.5, 150, 20));
  w.place(3, blue, transform(1.5, 0.7, 0.3, 0, 220, 30));
  w.place(4, ring, translation(20, 80));
  w.place(5, letter, transform(1.2, 1.2, 0, 0.4, 120, 90));
  w.place(6, line);
  w.place(7, thin);
  w.showFrame();

  // Frame 2: colour transforms: opacity, multiply and add terms.
  w.move(1, translation(10, 10), test::opacity(50));
  w.move(2, transform(0.866, 0.866, 0.5, -0.5, 150, 20), SwfColourTransform(true, false, 0, 0, 0, 0, 128, 256, 256, 200));
  w.move(3, transform(1.5, 0.7, 0.3, 0, 40, 30), SwfColourTransform(true, true, 60, -40, 20, 0, 256, 200, 100, 256));
  w.move(4, translation(20, 80), test::opacity(25));
  w.move(5, transform(1.2, 1.2, 0, 0.4, 120, 90), SwfColourTransform(true, true, 100, 100, 0, 0, 256, 256, 256, 180));
  w.showFrame();

  // Frame 3: linear and radial gradients under matrices, with alpha.
  for (std::uint16_t depth = 1; depth <= 7; ++depth) w.remove(depth);
  const auto linear = w.rectangle(140, 80, gradient(true, {{0, SwfColour(255, 0, 0, 255)}, {128, SwfColour(255, 255, 0, 255)}, {255, SwfColour(0, 0, 255, 255)}},
                                                    SwfMatrix(true, 5600, 5600, true, 0, 0, 1400, 800)));
  const auto radial = w.rectangle(100, 100, gradient(false, {{0, SwfColour(255, 255, 255, 255)}, {255, SwfColour(0, 100, 0, 60)}},
                                                     SwfMatrix(true, 4000, 3000, true, 1000, 0, 1000, 1000)));
  const auto tilted = w.rectangle(120, 60, gradient(true, {{0, SwfColour(0, 0, 0, 255)}, {255, SwfColour(255, 255, 255, 255)}},
                                                    SwfMatrix(true, 2000, 2000, true, 2000, -2000, 1200, 600)));
  w.place(1, linear, translation(10, 10));
  w.place(2, radial, translation(180, 20));
  w.place(3, tilted, transform(1, 1, 0.2, 0, 30, 120));
  w.place(4, linear, translation(170, 140), test::opacity(60));
  w.showFrame();

  // Frame 4: bitmap fills: a JPEG and a lossless picture at 1:1, repeated and
  // clipped; the JPEG once more enlarged and turned (smooth content).
  for (std::uint16_t depth = 1; depth <= 4; ++depth) w.remove(depth);
  const auto jpeg = w.jpegBitmap(test::encodeJpeg(photo(64, 48)));
  std::vector<std::uint32_t> art;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) art.push_back(((x / 4 + y / 4) % 2) ? 0xFF2040C0 : 0x80E0C020);
  }
  const auto lossless = w.losslessBitmap(16, 16, art);
  const SwfMatrix oneToOne(true, 20 << 16, 20 << 16, true, 0, 0, 0, 0);
  w.place(1, w.rectangle(64, 48, SwfFillStyle(SwfBitmapFill{false, jpeg, oneToOne})), translation(10, 10));
  w.place(2, w.rectangle(80, 48, SwfFillStyle(SwfBitmapFill{true, lossless, oneToOne})), translation(90, 10));
  w.place(3, w.rectangle(64, 48, SwfFillStyle(SwfBitmapFill{false, jpeg, SwfMatrix(true, 30 << 16, 30 << 16, true, 0, 0, 0, 0)})),
          transform(1.5, 1.5, 0, 0, 190, 10));
  w.place(4, w.rectangle(16, 16, SwfFillStyle(SwfBitmapFill{false, lossless, oneToOne})), translation(30, 150));
  w.place(5, w.rectangle(64, 48, SwfFillStyle(SwfBitmapFill{false, jpeg, oneToOne})), translation(100, 120), test::opacity(50));
  w.showFrame();

  // Frame 5: clip layers placed as masks: a letter-shaped one over two
  // depths, a turned one over the next two, and a last depth beyond both.
  for (std::uint16_t depth = 1; depth <= 5; ++depth) w.remove(depth);
  const auto wide = w.rectangle(300, 30, SwfColour(200, 80, 0));
  const auto disc = w.letter(160, SwfColour(0, 0, 0));
  const auto square = w.rectangle(120, 120, SwfColour(0, 0, 0));
  const auto button = w.button({{ButtonRecord::Up | ButtonRecord::HitTest, letter, 1, translation(10, 10)},
                                {ButtonRecord::Up, ring, 2, translation(20, 20)},
                                {ButtonRecord::Over, red, 3, {}}},
                               {{SwfButtonTransition::OverDownToOverUp, {test::act::play()}}});
  w.placeMask(1, disc, translation(20, 30), 3);
  w.place(2, wide, translation(0, 50));
  w.place(3, wide, translation(0, 110), test::opacity(70));
  w.placeMask(4, square, transform(0.7, 0.7, 0.7, -0.7, 220, 40), 6);
  w.place(5, wide, transform(1, 4, 0, 0, 0, 40));
  w.place(6, button, transform(1.5, 1.5, 0, 0, 200, 100));
  w.place(7, ring, transform(0.5, 0.5, 0, 0, 280, 190));

  w.actions({test::act::stop()});
  w.showFrame();
  return w;
}

TEST(IndependentPlayer, FramesMatchTheIndependentPlayer) {
  if (!std::filesystem::exists(test::swfToolsFolder() / "swf-render")) GTEST_SKIP() << "swf-render is not installed";
  test::TempDir dir;
  const auto swf = dir / "features.swf";
  featureMovie().writeFile(swf);
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;

  const std::vector<int> frames = {1, 2, 3, 4, 5};
  const test::ToolResult rendered = test::swfRender(swf, dir / "theirs", frames);
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;

  Player player;
  ASSERT_TRUE(player.load(swf)) << player.error();
  for (int frame : frames) {
    if (frame > 1) player.tick();
    const QImage ours = player.renderImage(1.0).convertToFormat(QImage::Format_RGB32);
    const QImage theirs =
        QImage(QString::fromStdString((dir / ("theirs-" + std::to_string(frame) + ".png")).string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ours.size(), theirs.size()) << frame;
    test::keepSideBySide(ours, theirs, "features-" + std::to_string(frame));
    const test::FrameDifference difference = test::compareFrames(ours, theirs);
    for (double mean : difference.meanPerChannel) EXPECT_LT(mean, 3.0) << "frame " << frame;
    EXPECT_EQ(difference.blobPixels, 0) << "frame " << frame;
    std::printf("frame %d: mean difference %.2f %.2f %.2f, blob pixels %d\n", frame, difference.meanPerChannel[0],
                difference.meanPerChannel[1], difference.meanPerChannel[2], difference.blobPixels);
  }
}

}  // namespace
}  // namespace vimbel::player
