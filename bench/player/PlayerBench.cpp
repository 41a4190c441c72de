// Rendering frames of busy movies, and the cost of stepping back one frame.
//   banner: 468 x 60, five screens of 36 frames, each a JPEG picture with 12
//           letter pieces sliding and fading in, and an iris mask between screens.
//   page:   640 x 480, a JPEG picture background and 80 letter pieces that move,
//           turn and fade on every one of 60 frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/Player.h"
#include "player/TestMovies.h"

namespace vimbel::player {
namespace {

QImage picture(int w, int h, int seed) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      image.setPixel(x, y, qRgb((x * 3 + seed * 40) % 256, (y * 5 + x + seed * 70) % 256, (x * y / 7 + seed * 20) % 256));
    }
  }
  return image;
}

SwfFillStyle pictureFill(std::uint16_t bitmap) {
  return SwfBitmapFill{false, bitmap, SwfMatrix(true, 20 << 16, 20 << 16, true, 0, 0, 0, 0)};
}

std::shared_ptr<const Movie> bannerMovie() {
  test::MovieWriter w(468, 60, 12);
  w.background(SwfColour(255, 255, 255));
  const auto iris = w.rectangle(10, 10, SwfColour(255, 255, 255));
  for (int screen = 0; screen < 5; ++screen) {
    const auto bitmap = w.jpegBitmap(test::encodeJpeg(picture(468, 60, screen)));
    const auto back = w.rectangle(468, 60, pictureFill(bitmap));
    std::vector<std::uint16_t> letters;
    for (int i = 0; i < 12; ++i) letters.push_back(w.letter(28, SwfColour(40 * screen, 20 * i, 200)));
    for (int frame = 0; frame < 36; ++frame) {
      if (frame == 0) {
        if (screen > 0) {
          for (std::uint16_t depth = 1; depth <= 14; ++depth) w.remove(depth);
        }
        w.place(1, iris, test::translation(229, 25));
        w.mask(1, test::translation(229, 25));
        w.place(2, back);
      } else if (frame < 12) {
        w.move(1, test::transform(frame * 5.0, frame * 5.0, 0, 0, 229 - frame * 25, 25 - frame * 25));
      }
      for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * 36 + std::max(0, 20 - frame) * 10.0;
        const SwfColourTransform fade = test::opacity(std::min(100, frame * 8));
        const auto depth = static_cast<std::uint16_t>(3 + i);
        if (frame == 0) {
          w.place(depth, letters[static_cast<std::size_t>(i)], test::translation(x, 16), fade);
        } else {
          w.move(depth, test::translation(x, 16), fade);
        }
      }
      w.showFrame();
    }
  }
  return w.read();
}

std::shared_ptr<const Movie> pageMovie() {
  test::MovieWriter w(640, 480, 12);
  const auto bitmap = w.jpegBitmap(test::encodeJpeg(picture(640, 480, 1)));
  w.place(1, w.rectangle(640, 480, pictureFill(bitmap)));
  std::vector<std::uint16_t> letters;
  for (int i = 0; i < 80; ++i) letters.push_back(w.letter(40, SwfColour(3 * i, 255 - 3 * i, 120)));
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < 80; ++i) {
      const double angle = (frame * 3 + i * 9) * std::numbers::pi / 180.0;
      const double scale = 0.8 + 0.3 * std::sin(frame * 0.1 + i);
      const double x = 20 + (i % 10) * 60 + frame * 2;
      const double y = 20 + (i / 10) * 55 + std::sin(frame * 0.2 + i) * 10;
      const auto matrix = test::transform(scale * std::cos(angle), scale * std::cos(angle), scale * std::sin(angle),
                                          -scale * std::sin(angle), x, y);
      const auto fade = test::opacity(40 + (frame + i) % 60);
      const auto depth = static_cast<std::uint16_t>(2 + i);
      if (frame == 0) {
        w.place(depth, letters[static_cast<std::size_t>(i)], matrix, fade);
      } else {
        w.move(depth, matrix, fade);
      }
    }
    w.showFrame();
  }
  return w.read();
}

const std::shared_ptr<const Movie>& movieFor(std::int64_t which) {
  static const std::shared_ptr<const Movie> banner = bannerMovie();
  static const std::shared_ptr<const Movie> page = pageMovie();
  return which == 0 ? banner : page;
}

const char* nameOf(std::int64_t which) { return which == 0 ? "banner 468x60" : "page 640x480"; }

// The frame timer's work: the next frame and its picture.
void BM_PlayAndRenderFrame(benchmark::State& state) {
  Player player;
  player.load(movieFor(state.range(0)));
  for (auto _ : state) {
    player.tick();
    benchmark::DoNotOptimize(player.renderImage(1.0));
  }
  state.SetLabel(nameOf(state.range(0)));
}
BENCHMARK(BM_PlayAndRenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One step back from the frame furthest from a snapshot (seven frames to
// re-apply), without drawing: each iteration goes back and then forward again,
// and forward alone is measured below for comparison.
void BM_StepBackThenForward(benchmark::State& state) {
  Player player;
  player.load(movieFor(state.range(0)));
  player.gotoFrame(23);
  for (auto _ : state) {
    player.back();
    player.forward();
    benchmark::DoNotOptimize(player.currentFrame());
  }
  state.SetLabel(nameOf(state.range(0)));
}
BENCHMARK(BM_StepBackThenForward)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StepForwardOnly(benchmark::State& state) {
  Player player;
  player.load(movieFor(state.range(0)));
  for (auto _ : state) {
    if (player.currentFrame() + 1 == player.frameCount()) player.rewind();
    player.forward();
    benchmark::DoNotOptimize(player.currentFrame());
  }
  state.SetLabel(nameOf(state.range(0)));
}
BENCHMARK(BM_StepForwardOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Back with the picture the window then shows, through the whole movie.
void BM_StepBackAndRender(benchmark::State& state) {
  Player player;
  player.load(movieFor(state.range(0)));
  for (auto _ : state) {
    if (player.currentFrame() == 0) player.gotoFrame(player.frameCount() - 1);
    player.back();
    benchmark::DoNotOptimize(player.renderImage(1.0));
  }
  state.SetLabel(nameOf(state.range(0)));
}
BENCHMARK(BM_StepBackAndRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimbel::player
