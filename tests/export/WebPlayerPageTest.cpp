// The publish option "Include a web player": the page plays the movie in a
// current browser (headless Chromium, the page served from 127.0.0.1), and
// without the option the page keeps its bytes.

#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

const char* const webPlayerLine =
    "<script>window.RufflePlayer = {config: {autoplay: \"on\", unmuteOverlay: \"hidden\"}};</script>\n"
    "<script src=\"web-player/ruffle.js\"></script>\n";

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

  // Frames 16 to 27 of the Slide Show show one still slide, its picture over
  // the whole banner: a page whose player did not start the movie by itself
  // shows a play button on black instead.
  const int frame = 22;
  const test::ToolResult shot =
      test::runTool({"/usr/bin/env", "VIMBEL_SWF_TOOLS=" + test::swfToolsFolder().string(), "node",
                     VIMBEL_SOURCE_DIR "/tests/export/screenshot-page.js", (dir / "site").string(), "b-slides.html",
                     (dir / "shot.png").string(), std::to_string(frame)});
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  // The page may size the player otherwise than the movie; compare at the page's size.
  const QImage browser = QImage((dir / "shot.png").c_str()).convertToFormat(QImage::Format_RGB32);
  const QImage ours = test::ourFrame(dir / "site" / "b-slides.swf", frame)
                          .scaled(browser.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (const double mean : test::meanDifference(browser, ours)) EXPECT_LE(mean, 12.0);
}

}  // namespace
}  // namespace vimbel
