// The publish option "Include a web player": the page plays the movie in a
// current browser (headless Chromium, the page served from 127.0.0.1), and
// without the option the page keeps its bytes.

#include <gtest/gtest.h>

#include <algorithm>

#include "export/ExportFixture.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

const char* const webPlayerLine = "<script src=\"web-player/ruffle.js\"></script>\n";

TEST(WebPlayerPage, PlaysTheMovieInAHeadlessBrowserAndLeavesThePlainPageAsItWas) {
  test::TempDir dir;
  const std::string movie = test::slideShowMovie().string();
  fs::create_directories(dir / "plain");
  fs::create_directories(dir / "site");
  ASSERT_EQ(test::runCli(dir.path(), {"publish", movie, "--out", "plain", "--kind", "html"}).exitCode, 0);
  const test::ToolResult run =
      test::runCli(dir.path(), {"publish", movie, "--out", "site", "--kind", "html", "--web-player"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(fs::is_regular_file(dir / "site" / "web-player" / "ruffle.js")) << run.err;

  std::string page = test::readFileBytes(dir / "site" / "b-slides.html");
  const std::size_t line = page.find(webPlayerLine);
  ASSERT_NE(line, std::string::npos);
  EXPECT_EQ(page.erase(line, std::string(webPlayerLine).size()), test::readFileBytes(dir / "plain" / "b-slides.html"));
  EXPECT_EQ(test::readFileBytes(dir / "plain" / "b-slides.swf"), test::readFileBytes(dir / "site" / "b-slides.swf"));

  // Frames 16 to 27 of the Slide Show show one still slide, so a browser that
  // runs a few frames late on a busy machine still shows what frame 22 shows.
  // The web player decodes the movie's pictures in the background, so a shot
  // taken before a picture is ready misses it: a few fresh page loads are
  // allowed, and the best of them must agree with our frame.
  const int frame = 22;
  const QImage ours = test::ourFrame(dir / "site" / "b-slides.swf", frame);
  double worst = 1e9;
  for (int attempt = 0; attempt < 3 && worst > 12.0; ++attempt) {
    const test::ToolResult shot =
        test::runTool({"/usr/bin/env", "VIMBEL_SWF_TOOLS=" + test::swfToolsFolder().string(), "node",
                       VIMBEL_SOURCE_DIR "/tests/export/screenshot-page.js", (dir / "site").string(), "b-slides.html",
                       (dir / "shot.png").string(), std::to_string(frame)});
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    // The page may size the player otherwise than the movie; compare at the page's size.
    const QImage browser = QImage((dir / "shot.png").c_str()).convertToFormat(QImage::Format_RGB32);
    const QImage scaled = ours.scaled(browser.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double attemptWorst = 0.0;
    for (const double mean : test::meanDifference(browser, scaled)) attemptWorst = std::max(attemptWorst, mean);
    worst = std::min(worst, attemptWorst);
  }
  EXPECT_LE(worst, 12.0);
}

}  // namespace
}  // namespace vimbel
