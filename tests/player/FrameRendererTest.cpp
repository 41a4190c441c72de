/*
 * Checks single rendered frames pixel by pixel. render builds a movie on a white 200 x 100 stage
 * with test::MovieWriter, lets the test's callback place what it needs, ends the first frame and
 * renders it from a fresh Player at the given scale. expectColour then compares single pixels
 * channel by channel. The tests cover pixel alignment under scaling, even-odd fills, matrices and
 * colour transforms, gradients, bitmap fills, clip layers and strokes.
 */
#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/TestMovies.h"

namespace vimbel::player {
namespace {

// Renders the first frame of what `build` put on a 200 x 100 white stage.
QImage render(const std::function<void(test::MovieWriter&)>& build, double scale = 1.0) {
  // The stage is 200 x 100 pixels, so the picture is expected to be 200 x 100 at scale 1 and 400 x
  // 200 at scale 2.
  test::MovieWriter writer(200, 100);
  writer.background(SwfColour(255, 255, 255));
  // build runs after the background is set and before showFrame, so everything it places lands on
  // the first frame, which renderImage draws straight after load.
  build(writer);
  writer.showFrame();
  Player player;
  player.load(writer.read());
  return player.renderImage(scale);
}

// tolerance bounds the absolute difference of each channel, and 0 asks for exact values; alpha is
// not compared, and each failure names the pixel.
void expectColour(const QImage& image, int x, int y, const QColor& expected, int tolerance = 2) {
  const QColor actual = image.pixelColor(x, y);
  EXPECT_NEAR(actual.red(), expected.red(), tolerance) << x << "," << y;
  EXPECT_NEAR(actual.green(), expected.green(), tolerance) << x << "," << y;
  EXPECT_NEAR(actual.blue(), expected.blue(), tolerance) << x << "," << y;
}

TEST(FrameRenderer, PlacesShapesOnWholePixelsAtAnyScale) {
  auto build = [](test::MovieWriter& w) { w.place(1, w.rectangle(100, 50, SwfColour(255, 0, 0)), test::translation(20, 30)); };
  const QImage image = render(build);
  ASSERT_EQ(image.size(), QSize(200, 100));
  // The 100 x 50 rectangle at (20, 30) covers x 20..119 and y 30..79. The pixels one past each
  // edge must be pure white, so no edge may bleed into a neighbouring pixel.
  expectColour(image, 20, 30, Qt::red, 0);
  expectColour(image, 119, 79, Qt::red, 0);
  expectColour(image, 19, 30, Qt::white, 0);
  expectColour(image, 120, 79, Qt::white, 0);
  expectColour(image, 119, 80, Qt::white, 0);
  // At scale 2 the rectangle covers x 40..239 and y 60..159, so its edges must again fall on whole
  // pixels.
  const QImage doubled = render(build, 2.0);
  ASSERT_EQ(doubled.size(), QSize(400, 200));
  expectColour(doubled, 40, 60, Qt::red, 0);
  expectColour(doubled, 39, 60, Qt::white, 0);
  expectColour(doubled, 239, 159, Qt::red, 0);
}

TEST(FrameRenderer, FillsContoursOfOneStyleEvenOdd) {
  const QImage image = render([](test::MovieWriter& w) { w.place(1, w.ring(60, 20, SwfColour(0, 0, 0)), test::translation(10, 10)); });
  // The outer and inner contours share one fill style, so even-odd filling leaves the inner area
  // empty.
  expectColour(image, 15, 15, Qt::black, 0);
  expectColour(image, 40, 40, Qt::white, 0);  // the hole
}

TEST(FrameRenderer, AppliesMatricesAndColourTransforms) {
  const QImage image = render([](test::MovieWriter& w) {
    const auto red = w.rectangle(20, 20, SwfColour(255, 0, 0));
    const auto white = w.rectangle(20, 20, SwfColour(255, 255, 255));
    w.place(1, red, test::transform(2, 1, 0, 0, 10, 10), test::opacity(50));
    w.place(2, white, test::translation(100, 10), SwfColourTransform(true, true, 0, -100, 0, 0, 0, 256, 256, 256));
    // Rotated a quarter turn about its corner: it lies left of its origin.
    w.place(3, red, test::transform(0, 0, 1, -1, 180, 60));
  });
  // The x scale of 2 stretches the 20-pixel square over x 10..49. At 50% opacity over white, red
  // stays 255 while green and blue come out near 255 / 2, about 128.
  expectColour(image, 45, 20, QColor(255, 128, 128));
  expectColour(image, 51, 20, Qt::white, 0);  // 40 pixels wide, not 20
  // White becomes (0, 155, 255): red is multiplied down to nothing and green is lowered by 100,
  // giving 255 - 100 = 155.
  expectColour(image, 110, 20, QColor(0, 155, 255));
  // The turned square lies left of its origin at x 180, so x 170 is inside it and x 185 is
  // outside.
  expectColour(image, 170, 70, Qt::red, 0);
  expectColour(image, 185, 70, Qt::white, 0);
}

TEST(FrameRenderer, DrawsGradientsOverTheirSquare) {
  const QImage image = render([](test::MovieWriter& w) {
    SwfGradientFill linear;
    linear.gradient = {{0, SwfColour(0, 0, 0, 255)}, {255, SwfColour(255, 255, 255, 255)}};
    // The 32768-twip square scaled down to 100 pixels, centred on the rectangle.
    linear.matrix = SwfMatrix(true, 4000, 4000, true, 0, 0, 1000, 400);
    w.place(1, w.rectangle(100, 40, linear));
    SwfGradientFill radial;
    radial.isLinear = false;
    radial.gradient = {{0, SwfColour(255, 0, 0, 255)}, {255, SwfColour(0, 0, 255, 255)}};
    radial.matrix = SwfMatrix(true, 1000, 1000, true, 0, 0, 300, 300);
    w.place(2, w.rectangle(30, 30, radial), test::translation(150, 50));
  });
  // A scale of 4000 in 16.16 gives 32768 × 4000 / 65536 = 2000 twips, which is 100 pixels, so the
  // ramp runs from black to white across x 0..99.
  expectColour(image, 1, 20, QColor(3, 3, 3), 6);
  expectColour(image, 50, 20, QColor(128, 128, 128), 6);
  expectColour(image, 98, 20, QColor(252, 252, 252), 6);
  // The radial square is 32768 × 1000 / 65536 = 500 twips, 25 pixels across, centred 15 pixels
  // into the rectangle placed at (150, 50). That makes (165, 65) the centre colour, red, while
  // (151, 51), about 20 pixels out, lies past the 12.5-pixel radius.
  expectColour(image, 165, 65, QColor(255, 0, 0), 24);
  expectColour(image, 151, 51, QColor(0, 0, 255), 12);  // beyond the radius: the last colour
}

TEST(FrameRenderer, RepeatsOrClipsBitmapFills) {
  const QImage image = render([](test::MovieWriter& w) {
    const auto bitmap = w.losslessBitmap(2, 1, {0xFFFF0000, 0xFF0000FF});
    // Ten pixels (200 twips) per bitmap pixel.
    const SwfMatrix matrix(true, 200 << 16, 200 << 16, true, 0, 0, 0, 0);
    w.place(1, w.rectangle(60, 10, SwfFillStyle(SwfBitmapFill{true, bitmap, matrix})), test::translation(0, 0));
    w.place(2, w.rectangle(60, 10, SwfFillStyle(SwfBitmapFill{false, bitmap, matrix})), test::translation(0, 50));
  });
  // At 200 twips, 10 pixels, per bitmap pixel, the top rectangle shows red on x 0..9, blue on x
  // 10..19 and red again from x 20. The lower rectangle stops after the picture's 20 pixels.
  expectColour(image, 5, 5, Qt::red, 40);
  expectColour(image, 15, 5, Qt::blue, 40);
  expectColour(image, 25, 5, Qt::red, 40);  // repeated
  expectColour(image, 5, 55, Qt::red, 40);
  expectColour(image, 15, 55, Qt::blue, 40);
  expectColour(image, 40, 55, Qt::white, 0);  // beyond the clipped picture
}

TEST(FrameRenderer, MasksEveryDepthAboveAClipLayer) {
  const QImage image = render([](test::MovieWriter& w) {
    const auto window = w.rectangle(20, 20, SwfColour(0, 0, 0));
    const auto green = w.rectangle(200, 100, SwfColour(0, 200, 0));
    w.place(1, window, test::translation(50, 40));
    w.mask(1, test::translation(50, 40));
    w.place(2, green);
  });
  // The clip window covers x 50..69 and y 40..59, so the stage-wide green is expected only there.
  expectColour(image, 60, 50, QColor(0, 200, 0), 0);
  expectColour(image, 40, 50, Qt::white, 0);
  expectColour(image, 60, 70, Qt::white, 0);
}

TEST(FrameRenderer, StrokesLines) {
  const QImage image = render([](test::MovieWriter& w) {
    w.place(1, w.polyline({{10, 50}, {190, 50}}, 80, SwfColour(0, 0, 255)));
    w.place(2, w.polyline({{100, 10}, {100, 90}}, 0, SwfColour(255, 0, 0)));
  });
  // The 80-wide stroke along y 50 is expected to reach y 51 but not y 46. For the width-0
  // hairline, the tolerance of 128 holds only its red channel, to at least 127.
  expectColour(image, 30, 51, Qt::blue, 0);
  expectColour(image, 30, 46, Qt::white, 0);
  expectColour(image, 100, 20, QColor(255, 128, 128), 128);  // a hairline: at least half covered
  expectColour(image, 103, 20, Qt::white, 0);
}

}  // namespace
}  // namespace vimbel::player
