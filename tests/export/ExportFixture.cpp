/*
 * Implements the export tests' helpers. runCli runs the command-line tool through env in the given
 * folder, and publishSlideShowSwf uses it to publish the Slide Show. ourFrame plays an SWF in the
 * player and renders one frame. filesIn lists a folder's entries, and meanDifference compares two
 * pictures channel by channel.
 */
#include "export/ExportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "player/Player.h"

namespace vimbel::test {

ToolResult runCli(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  // env -C starts the tool in the folder, and VIMBEL_HOME points its install folder at
  // folder/home.
  std::vector<std::string> argv = {"/usr/bin/env", "-C", folder.string(),
                                   "VIMBEL_HOME=" + (folder / "home").string(), VIMBEL_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  return runTool(argv);
}

std::filesystem::path slideShowMovie() { return VIMBEL_SOURCE_DIR "/data/Resources/Tavro Movies/b-slides.tv2"; }

std::filesystem::path publishSlideShowSwf(const std::filesystem::path& folder) {
  const ToolResult run =
      runCli(folder, {"publish", slideShowMovie().string(), "--out", folder.string(), "--kind", "swf"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The output name is taken to be the movie's stem with .swf, in the output folder.
  return folder / "b-slides.swf";
}

QImage ourFrame(const std::filesystem::path& swf, int frame) {
  player::Player player;
  EXPECT_TRUE(player.load(swf)) << player.error();
  // Frame 1 is rendered right after loading; frame n needs n - 1 ticks.
  for (int shown = 1; shown < frame; ++shown) player.tick();
  return player.renderImage(1.0);
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

std::array<double, 3> meanDifference(const QImage& a, const QImage& b) {
  std::array<double, 3> sums{0, 0, 0};
  // Mismatched or null pictures fail the test and return the largest difference, so any tolerance
  // check fails too.
  if (a.size() != b.size() || a.isNull()) {
    ADD_FAILURE() << "pictures of different sizes";
    return {255, 255, 255};
  }
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sums[0] += std::abs(qRed(p) - qRed(q));
      sums[1] += std::abs(qGreen(p) - qGreen(q));
      sums[2] += std::abs(qBlue(p) - qBlue(q));
    }
  }
  // Divided by the pixel count, for example 600 for a 30 by 20 picture, giving the mean per pixel.
  for (double& sum : sums) sum /= static_cast<double>(a.width()) * a.height();
  return sums;
}

}  // namespace vimbel::test
