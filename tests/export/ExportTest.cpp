// The export library on small hand-made movies: frame files, GIF timing and
// looping, videos of odd sizes, and what failures and cancelling leave behind.

#include <gtest/gtest.h>

#include <QImage>

#include "export/ExportFixture.h"
#include "export/ExportMovie.h"
#include "export/GifDelays.h"
#include "export/PngFrames.h"
#include "export/VideoExport.h"
#include "player/TestMovies.h"
#include "support/TestFiles.h"

namespace vimbel::exporting {
namespace {

namespace fs = std::filesystem;

// A red square crossing a white stage, one step a frame.
std::shared_ptr<const player::Movie> movingSquare(int width, int height, int frames, int rate = 12) {
  // The movie's 6-by-6 square starts at x 0 and moves 2 pixels right each frame, so frame n
  // (1-based) puts it at x = 2(n - 1).
  test::MovieWriter writer(width, height, rate);
  writer.background(SwfColour(255, 255, 255));
  const auto square = writer.rectangle(6, 6, SwfColour(255, 0, 0));
  writer.place(1, square, test::translation(0, 0));
  writer.showFrame();
  for (int frame = 1; frame < frames; ++frame) {
    writer.move(1, test::translation(frame * 2, 0));
    writer.showFrame();
  }
  return writer.read();
}

TEST(GifDelays, CarryTheRemainderSoTheTotalTimeIsRight) {
  for (const double rate : {10.0, 12.0, 7.5, 24.0, 29.97265625, 60.0}) {
    int total = 0;
    for (int frame = 0; frame < 500; ++frame) {
      const int delay = gifDelayHundredths(frame, rate);
      total += delay;
      // Each delay stays within one hundredth of the exact value, and the running total does too,
      // so rounding errors never build up.
      EXPECT_NEAR(delay, 100.0 / rate, 1.0) << rate;
      EXPECT_NEAR(total, (frame + 1) * 100.0 / rate, 1.0) << rate << " after frame " << frame;
    }
  }
  // 10 frames a second divides evenly, giving exactly 10 hundredths.
  EXPECT_EQ(gifDelayHundredths(0, 10.0), 10);
  // 12 frames a second: 8.33 hundredths, so 8, 8, 9 again and again.
  EXPECT_EQ((std::vector<int>{gifDelayHundredths(0, 12), gifDelayHundredths(1, 12), gifDelayHundredths(2, 12)}),
            (std::vector<int>{8, 8, 9}));
}

TEST(PngFrames, WritesTheChosenFramesAtTheChosenLevel) {
  test::TempDir dir;
  const auto movie = movingSquare(40, 20, 4);
  // Only frames 1 and 3 are written, at level 9, under four-digit 1-based names.
  const ExportOutcome outcome = exportPngFrames(movie, dir / "frames", {1, 3}, 9, nullptr);
  ASSERT_TRUE(outcome.ok()) << outcome.error;
  EXPECT_EQ(test::filesIn(dir / "frames"), (std::vector<fs::path>{"frame-0001.png", "frame-0003.png"}));
  const QImage third((dir / "frames" / "frame-0003.png").c_str());
  // In frame 3 the square covers x 4 to 9, so x 5 is red and x 3 is still white.
  EXPECT_EQ(third.pixelColor(5, 1), QColor(255, 0, 0));
  EXPECT_EQ(third.pixelColor(3, 1), QColor(255, 255, 255));
  // Level 0 stores the pixels as they are; the same picture is far larger.
  ASSERT_TRUE(exportPngFrames(movie, dir / "stored", {3}, 0, nullptr).ok());
  EXPECT_EQ(QImage((dir / "stored" / "frame-0003.png").c_str()), third);
  // Level 0 gives the same pixels in a file more than twice as large.
  EXPECT_GT(fs::file_size(dir / "stored" / "frame-0003.png"), 2 * fs::file_size(dir / "frames" / "frame-0003.png"));
}

TEST(GifExport, LoopsOnlyWhenTheMovieLoops) {
  test::TempDir dir;
  const auto movie = movingSquare(40, 20, 3);
  for (const bool loop : {true, false}) {
    const fs::path path = dir / (loop ? "loop.gif" : "once.gif");
    ASSERT_TRUE(exportGif(movie, path, {false, loop}, nullptr).ok());
    // The NETSCAPE2.0 loop block must appear only in the looping file.
    EXPECT_EQ(test::readFileBytes(path).find("NETSCAPE2.0") != std::string::npos, loop);
  }
}

TEST(VideoExport, KeepsOddSizesOrPadsThemForEncodersThatTakeEvenOnes) {
  test::TempDir dir;
  const auto movie = movingSquare(41, 21, 6);
  // WebM keeps 41 by 21, while MP4 is padded to 42 by 22. Both keep all 6 frames.
  const std::pair<const char*, const char*> cases[] = {{"odd.webm", "41,21,6"}, {"odd.mp4", "42,22,6"}};
  for (const auto& [name, expected] : cases) {
    const fs::path path = dir / name;
    const ExportOutcome outcome = exportVideo(movie, path, *videoFormatOf(path), nullptr);
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    // ffprobe decodes and counts the frames and prints "width,height,frames" on one line.
    const test::ToolResult probe = test::runTool({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                                  "-show_entries", "stream=width,height,nb_read_frames", "-of",
                                                  "csv=p=0", path.string()});
    EXPECT_EQ(probe.out, std::string(expected) + "\n") << name << probe.err;
  }
}

// What a failed or cancelled export leaves: nothing under the final name, no
// temporary file beside it.
TEST(ExportFailures, AreToldAndLeaveNoFile) {
  test::TempDir dir;
  const auto movie = movingSquare(40, 20, 5);
  // Cancels once the second frame is done.
  const ExportProgress cancelAtSecond = [](int done, int) { return done < 2; };
  struct Case {
    const char* what;
    std::function<ExportOutcome()> run;
    ExportOutcome::Status status;
    std::string error;
  };
  // The parent folder does not exist, so writing must fail.
  const fs::path missing = dir / "missing" / "movie.gif";
  const std::vector<Case> cases = {
      {"folder missing", [&] { return exportGif(movie, missing, {}, nullptr); }, ExportOutcome::Status::failed,
       "Cannot write " + missing.string() + "."},
      {"encoder missing",
       [&] { return exportVideo(movie, dir / "movie.webm", {"webm", "no-such-encoder", false}, nullptr); },
       ExportOutcome::Status::failed,
       "The video encoder no-such-encoder is not installed, so " + (dir / "movie.webm").string() +
           " cannot be written."},
      {"not a video name", [&] {
         ExportRequest request;
         request.kind = ExportKind::video;
         request.target = dir / "movie.avi";
         return exportMovie(movie, request, nullptr);
       },
       ExportOutcome::Status::failed, "A video file's name ends in .webm or .mp4: " + (dir / "movie.avi").string()},
      {"GIF cancelled", [&] { return exportGif(movie, dir / "movie.gif", {}, cancelAtSecond); },
       ExportOutcome::Status::cancelled, ""},
      {"shared-palette GIF cancelled", [&] { return exportGif(movie, dir / "movie.gif", {true, true}, cancelAtSecond); },
       ExportOutcome::Status::cancelled, ""},
      {"video cancelled",
       [&] { return exportVideo(movie, dir / "movie.mp4", *videoFormatOf("x.mp4"), cancelAtSecond); },
       ExportOutcome::Status::cancelled, ""},
  };
  for (const Case& c : cases) {
    const ExportOutcome outcome = c.run();
    EXPECT_EQ(outcome.status, c.status) << c.what;
    EXPECT_EQ(outcome.error, c.error) << c.what;
    // The folder must still be empty after each case: no final file and no temporary file.
    EXPECT_EQ(test::filesIn(dir.path()), std::vector<fs::path>{}) << c.what;
  }
}

TEST(ExportProgress, CountsEveryFrameOfEveryPass) {
  test::TempDir dir;
  const auto movie = movingSquare(40, 20, 5);
  std::vector<std::pair<int, int>> told;
  const ExportProgress record = [&](int done, int total) {
    told.emplace_back(done, total);
    return true;
  };
  // The shared-palette GIF makes two passes over 5 frames, so progress is told 10 times against a
  // total of 10.
  ASSERT_TRUE(exportGif(movie, dir / "shared.gif", {true, true}, record).ok());
  ASSERT_EQ(told.size(), 10u);
  EXPECT_EQ(told.front(), std::make_pair(1, 10));
  EXPECT_EQ(told.back(), std::make_pair(10, 10));
}

}  // namespace
}  // namespace vimbel::exporting
