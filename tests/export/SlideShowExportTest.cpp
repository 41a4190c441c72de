// vimbel-cli export on the built-in Slide Show, read back by independent
// decoders: ImageMagick for the GIF, ffprobe for the videos.

#include <gtest/gtest.h>

#include <sstream>

#include "export/ExportFixture.h"
#include "player/Player.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

TEST(SlideShowExport, GifHasEveryFrameAsOurPlayerDrawsItAtItsTime) {
  test::TempDir dir;
  const fs::path swf = test::publishSlideShowSwf(dir.path());
  // The CLI runs in the temporary folder and prints each written file's name on its own line.
  const test::ToolResult run = test::runCli(dir.path(), {"export", swf.string(), "--gif", "out.gif"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "out.gif\n");

  fs::create_directories(dir / "frames");
  // convert splits the GIF into frame-0.png, frame-1.png and so on. The file count below must
  // equal the movie's frame count, one GIF frame per movie frame.
  ASSERT_EQ(test::runTool({"convert", (dir / "out.gif").string(), (dir / "frames" / "frame-%d.png").string()}).exitCode, 0);
  player::Player player;
  ASSERT_TRUE(player.load(swf));
  const int frameCount = player.frameCount();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "frames"), fs::directory_iterator()), frameCount);
  for (int frame = 1; frame <= frameCount; ++frame) {
    // The player starts on frame 1, so it ticks once before each later frame to match GIF image
    // frame - 1.
    if (frame > 1) player.tick();
    const QImage decoded((dir / "frames" / ("frame-" + std::to_string(frame - 1) + ".png")).c_str());
    ASSERT_EQ(decoded.size(), QSize(468, 60)) << "frame " << frame;
    // Every mean difference against our player's image at scale 1.0 may be at most 6.0, a looser
    // bound than the browser test's.
    for (const double mean : test::meanDifference(decoded, player.renderImage(1.0))) {
      EXPECT_LE(mean, 6.0) << "frame " << frame;
    }
  }

  // identify prints each frame's delay in hundredths of a second. The delays must add up to the
  // movie's length, for example 200 frames at 10 a second give 2000. Rounding each delay may shift
  // the sum by up to 1.
  const test::ToolResult delays = test::runTool({"identify", "-format", "%T\n", (dir / "out.gif").string()});
  std::istringstream lines(delays.out);
  int total = 0;
  for (int delay = 0; lines >> delay;) total += delay;
  EXPECT_NEAR(total, frameCount * 100.0 / player.frameRate(), 1.0);
}

TEST(SlideShowExport, VideosHaveTheMoviesFramesSizeAndRate) {
  test::TempDir dir;
  const fs::path swf = test::publishSlideShowSwf(dir.path());
  player::Player player;
  ASSERT_TRUE(player.load(swf));
  std::ostringstream expected;
  // The expected ffprobe CSV line is width, height, rate over 1 and frame count, for example
  // "468,60,10/1,200".
  expected << "468,60," << player.frameRate() << "/1," << player.frameCount() << "\n";
  for (const char* name : {"out.webm", "out.mp4"}) {
    // The movie file itself, compiled as publish compiles it.
    const test::ToolResult run = test::runCli(dir.path(), {"export", test::slideShowMovie().string(), "--video", name});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const test::ToolResult probe =
        test::runTool({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                       "stream=width,height,r_frame_rate,nb_read_frames", "-of", "csv=p=0", (dir / name).string()});
    EXPECT_EQ(probe.out, expected.str()) << name << probe.err;
  }
}

TEST(SlideShowExport, Html5BannerFromTheMovieFileWithItsBackUpImageAndSize) {
  test::TempDir dir;
  const test::ToolResult run =
      test::runCli(dir.path(), {"export", test::slideShowMovie().string(), "--html5", "out.zip", "--stop-after", "15",
                                "--backup", "40", "--backup-jpeg"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "out.zip\nout.jpg\n");
  EXPECT_EQ(run.err.rfind("vimbel-cli: Notice: The HTML5 banner takes ", 0), 0u) << run.err;
  EXPECT_EQ(QImage((dir / "out.jpg").c_str()).size(), QSize(468, 60));
  const test::ToolResult movie = test::runTool({"unzip", "-p", (dir / "out.zip").string(), "movie.js"});
  // unzip -p prints movie.js without extracting it, and the stop time must appear in it as
  // "stop":15.
  EXPECT_NE(movie.out.find("\"stop\":15"), std::string::npos);
}

TEST(ExportCommand, ExplainsWhatIsWrong) {
  test::TempDir dir;
  test::writeFileBytes(dir / "bad.swf", "FWS");
  const std::string see = "; see vimbel-cli export --help";
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string firstLine;
  } cases[] = {
      {{"export", "a.swf"}, 2, "vimbel-cli: export: give one of --png, --gif, --video and --html5" + see},
      {{"export", "a.swf", "--gif", "a.gif", "--video", "a.webm"}, 2,
       "vimbel-cli: export: give one of --png, --gif, --video and --html5" + see},
      {{"export", "a.swf", "--gif", "a.gif", "--frames", "1"}, 2,
       "vimbel-cli: export: --frames and --png-level go with --png" + see},
      {{"export", "a.swf", "--png", "d", "--png-level", "10"}, 2,
       "vimbel-cli: export: --png-level wants a whole number from 0 to 9" + see},
      {{"export", "a.swf", "--png", "d", "--frames", "5-2"}, 2,
       "vimbel-cli: export: --frames wants frame numbers from 1 and ranges such as 10-20, separated by commas" + see},
      {{"export", "a.swf", "--video", "a.avi"}, 2, "vimbel-cli: export: the video file's name must end in .webm or .mp4" + see},
      {{"export", "a.swf", "--png", "d", "--shared-palette"}, 2, "vimbel-cli: export: --shared-palette goes with --gif" + see},
      {{"export", "a.swf", "--gif", "a.gif", "--backup", "3"}, 2,
       "vimbel-cli: export: --stop-after, --backup and --backup-jpeg go with --html5" + see},
      {{"export", "a.swf", "--html5", "a.zip", "--stop-after", "4000"}, 2,
       "vimbel-cli: export: --stop-after wants a whole number of seconds from 0 to 3600" + see},
      {{"export", "a.swf", "--html5", "a.zip", "--backup", "0"}, 2,
       "vimbel-cli: export: --backup wants a frame number from 1" + see},
      {{"export", "a.swf", "--html5", "a.zip", "--backup-jpeg"}, 2,
       "vimbel-cli: export: --backup-jpeg goes with --backup" + see},
      {{"export", "bad.swf", "--gif", "a.gif"}, 1, "vimbel-cli: Error: The SWF header is cut short."},
  };
  // Usage errors exit with 2 and a bad SWF exits with 1. Only the first line of standard error is
  // compared. a.swf never exists, so every usage error must be found before any file is read.
  for (const auto& c : cases) {
    const test::ToolResult run = test::runCli(dir.path(), c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.firstLine;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
  }
  // Even the case that names a.gif with a valid --gif fails on its SWF, and no output is left
  // behind.
  EXPECT_FALSE(fs::exists(dir / "a.gif"));
}

}  // namespace
}  // namespace vimbel
