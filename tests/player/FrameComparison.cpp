/*
 * Compares a frame from our player with a reference frame pixel by pixel, and saves the pair as
 * one picture for inspection. Width and height come from ours alone, so theirs is expected to have
 * the same size.
 */
#include "player/FrameComparison.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <QPainter>

namespace vimbel::test {

FrameDifference compareFrames(const QImage& ours, const QImage& theirs) {
  FrameDifference result;
  const int w = ours.width(), h = ours.height();
  // Marks, in row-major order, each pixel whose largest channel difference exceeds 64, for the
  // blob pass below.
  std::vector<bool> far(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
      const int d[3] = {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))};
      for (int c = 0; c < 3; ++c) result.meanPerChannel[c] += d[c];
      far[static_cast<std::size_t>(y * w + x)] = std::max({d[0], d[1], d[2]}) > 64;
    }
  }
  for (double& mean : result.meanPerChannel) mean /= static_cast<double>(w * h);
  // Border pixels are skipped because they lack a full ring of neighbours. A 3 by 3 patch of
  // marked pixels counts as one blob pixel, its centre.
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      bool blob = true;
      for (int dy = -1; dy <= 1 && blob; ++dy) {
        // Stops at the first unmarked pixel in the 3 by 3 window.
        for (int dx = -1; dx <= 1 && blob; ++dx) blob = far[static_cast<std::size_t>((y + dy) * w + x + dx)];
      }
      result.blobPixels += blob ? 1 : 0;
    }
  }
  return result;
}

void keepSideBySide(const QImage& ours, const QImage& theirs, const std::string& name) {
  const auto folder = std::filesystem::path(VIMBEL_TEST_TMP) / "player-compare";
  std::filesystem::create_directories(folder);
  // Width is both frames plus a 4-pixel black gap; height is taken from ours.
  QImage both(ours.width() * 2 + 4, ours.height(), QImage::Format_RGB32);
  both.fill(Qt::black);
  QPainter painter(&both);
  painter.drawImage(0, 0, ours);
  painter.drawImage(ours.width() + 4, 0, theirs);
  painter.end();
  both.save(QString::fromStdString((folder / (name + ".png")).string()));
}

}  // namespace vimbel::test
