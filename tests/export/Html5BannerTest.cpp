// HTML5 banners in headless Chromium (the package served from 127.0.0.1):
// their frames as our player draws them, the package's size and files as an
// independent unzip reads them, the page's ad tags, the click that opens the
// landing address, and the stop after a set time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "export/ExportFixture.h"
#include "export/html5/Html5Export.h"
#include "player/Player.h"
#include "player/SwfReader.h"
#include "player/TestMovies.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;
using player::ButtonRecord;

// The landing address the hand-made movie's button opens through getUrl. The second test checks
// that index.html keeps it as the default clickTag, while the button opens whatever clickTag the
// page is handed.
const char* const landing = "https://example.com/landing?from=banner";

// 200 x 100 at 12 frames a second: gradients, a JPEG and a transparent
// lossless picture, a ring with a hole, curves, a line, a clip layer over a
// moving square, colour transforms that change, and a button that opens the
// landing address.
fs::path handMadeMovie(const fs::path& folder) {
  // The stage is 200 by 100 at 12 frames a second. Each place call puts a shape at a depth, and
  // the frame loop below moves the shapes at depths 5 and 11 by those depths.
  test::MovieWriter w(200, 100, 12);
  w.background(SwfColour(250, 240, 220));
  SwfGradientFill linear;
  linear.gradient = {{0, SwfColour(20, 40, 200, 255)}, {255, SwfColour(250, 250, 40, 255)}};
  linear.matrix = SwfMatrix(true, 4000, 4000, true, 0, 0, 1000, 400);
  w.place(1, w.rectangle(100, 40, linear));
  SwfGradientFill radial;
  radial.isLinear = false;
  radial.gradient = {{0, SwfColour(255, 0, 0, 255)}, {128, SwfColour(0, 160, 0, 200)}, {255, SwfColour(0, 0, 255, 255)}};
  radial.matrix = SwfMatrix(true, 1000, 1000, true, 0, 0, 300, 300);
  w.place(2, w.rectangle(30, 30, radial), test::translation(150, 5));
  QImage photo(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) photo.setPixel(x, y, qRgb(x * 6, y * 8, 128));
  }
  const auto jpeg = w.jpegBitmap(test::encodeJpeg(photo));
  // Bitmap fill matrices map picture pixels to twips, 20 to a pixel, with 16 fractional bits. So
  // 40 << 16 draws each JPEG pixel 2 stage pixels wide, and the 40 x 30 photo fills the 80 x 60
  // rectangle.
  const SwfMatrix twiceAsLarge(true, 40 << 16, 40 << 16, true, 0, 0, 0, 0);
  w.place(3, w.rectangle(80, 60, SwfFillStyle(SwfBitmapFill{false, jpeg, twiceAsLarge})), test::translation(110, 40));
  // A 2 x 2 lossless picture whose two middle pixels are half transparent, so the banner must
  // blend them over what lies beneath.
  const auto checks = w.losslessBitmap(2, 2, {0xFFFF0000, 0x800000FF, 0x8000FF00, 0xFFFFFFFF});
  // 200 << 16 is 10 stage pixels per picture pixel, so the 2 x 2 picture covers 20 x 20 of the 40
  // x 40 rectangle.
  const SwfMatrix tenTimes(true, 200 << 16, 200 << 16, true, 0, 0, 0, 0);
  w.place(4, w.rectangle(40, 40, SwfFillStyle(SwfBitmapFill{true, checks, tenTimes})), test::translation(5, 50));
  w.place(5, w.ring(30, 14, SwfColour(120, 0, 120)), test::translation(60, 55));
  w.place(6, w.letter(24, SwfColour(0, 90, 90)), test::translation(62, 8));
  w.place(7, w.polyline({{5, 45}, {100, 48}, {195, 96}}, 40, SwfColour(200, 30, 30)));
  const auto up = w.rectangle(40, 16, SwfColour(200, 0, 0));
  const auto over = w.rectangle(40, 16, SwfColour(0, 160, 0));
  // The button's up shape also serves as its hit area. Releasing the press while still over the
  // button opens the landing address in a new window. At (155, 80) it covers x 155 to 195 and y 80
  // to 96.
  const auto button = w.button({{ButtonRecord::Up | ButtonRecord::HitTest, up, 1, {}}, {ButtonRecord::Over, over, 2, {}}},
                               {{SwfButtonTransition::OverDownToOverUp, {test::act::getUrl(landing, "_blank")}}});
  w.place(8, button, test::translation(155, 80));
  const auto window = w.rectangle(30, 30, SwfColour(0, 0, 0));
  const auto square = w.rectangle(20, 20, SwfColour(0, 0, 0));
  // A 30 x 30 mask at depth 10 with 12 as its last argument, so the square placed at depth 11
  // shows only where it crosses the window at (100, 60).
  w.placeMask(10, window, test::translation(100, 60), 12);
  w.place(11, square, test::translation(90, 50), SwfColourTransform(true, true, 200, 0, 0, 0, 256, 256, 256, 256));
  // 24 frames, two seconds at 12 a second. By frame 23 the square has moved 23 pixels down and
  // right and its opacity is 100 - 3 * 23 = 31. The ring is stretched 1 + 23 / 40 = 1.575 times
  // across with a 0.1 skew, and its added colour term is 230.
  for (int frame = 0; frame < 24; ++frame) {
    w.move(11, test::translation(90 + frame, 50 + frame), test::opacity(100 - 3 * frame));
    w.move(5, test::transform(1.0 + frame / 40.0, 1.0, 0.1, 0.0, 60, 55),
           SwfColourTransform(true, true, 10 * frame, 0, 0, 0, 256, 128, 256, 256));
    w.showFrame();
  }
  const fs::path path = folder / "hand-made.swf";
  w.writeFile(path);
  // EXPECT rather than ASSERT, so the path is still returned when the separate parser rejects the
  // file.
  EXPECT_EQ(test::swfParse(path).exitCode, 0);
  return path;
}

fs::path publishedSwf(const fs::path& folder, const fs::path& movie) {
  // Publishing with --kind swf writes the SWF into the folder under the movie's file name, for
  // example a-caveman.tv1 becomes a-caveman.swf.
  const test::ToolResult run = test::runCli(folder, {"publish", movie.string(), "--out", folder.string(), "--kind", "swf"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return folder / movie.filename().replace_extension(".swf");
}

// The SWF is read with our own reader and exported with no progress callback. A stop time of 0 is
// what the second test uses for a banner that keeps looping.
exporting::ExportOutcome exportBanner(const fs::path& swf, const fs::path& target, int stopAfterSeconds = 30) {
  const player::SwfReadResult read = player::readSwfFile(swf);
  // A failed read is reported here, but the export below is still attempted.
  EXPECT_TRUE(read.movie) << read.error;
  exporting::Html5Options options;
  options.playback.stopAfterSeconds = stopAfterSeconds;
  return exporting::exportHtml5(read.movie, target, options, nullptr);
}

// The parsed JSON the node script prints, and the folder it writes the requested frames into.
struct BrowserRun {
  QJsonObject report;
  fs::path frames;  // frame-N.png
};

BrowserRun openInBrowser(const fs::path& package, const std::vector<int>& frames,
                         const std::vector<std::string>& extra = {}) {
  // The frames folder sits beside the package and takes its name plus "-frames", for example
  // dir/site gives dir/site-frames.
  BrowserRun run{{}, package.parent_path() / (package.filename().string() + "-frames")};
  fs::create_directories(run.frames);
  std::string frameList;
  // The frame numbers are joined with a comma after each one, for example {1, 8} gives "1,8,".
  for (const int frame : frames) frameList += std::to_string(frame) + ",";
  // env hands VIMBEL_SWF_TOOLS to the node script. The package, the frames folder and the frame
  // list are its three fixed arguments, and options such as --run and --click follow.
  std::vector<std::string> argv = {"/usr/bin/env", "VIMBEL_SWF_TOOLS=" + test::swfToolsFolder().string(), "node",
                                   VIMBEL_SOURCE_DIR "/tests/export/banner-page.js", package.string(),
                                   run.frames.string(), frameList};
  argv.insert(argv.end(), extra.begin(), extra.end());
  const test::ToolResult result = test::runTool(argv);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Output that is not a JSON object leaves the report empty. The state and opened lookups then
  // give false, 0 or empty values, and the checks that use them fail.
  run.report = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
  return run;
}

// The windows the page asked to open, as compact JSON: compilers disagree on
// what a QJsonArray braced around one QJsonArray holds.
std::string openedWindows(const BrowserRun& run) {
  // Compact output has no spaces or line breaks, so a single window reads as
  // [["address","_blank"]].
  return QJsonDocument(run.report["opened"].toArray()).toJson(QJsonDocument::Compact).toStdString();
}

// Each browser PNG is converted to RGB32 before comparison. Every mean difference the helper
// returns against our player's frame must stay at or below 4.0.
void expectSameFrames(const fs::path& swf, const BrowserRun& run, const std::vector<int>& frames) {
  for (const int frame : frames) {
    const QImage browser =
        QImage(QString::fromStdString((run.frames / ("frame-" + std::to_string(frame) + ".png")).string()))
            .convertToFormat(QImage::Format_RGB32);
    const QImage ours = test::ourFrame(swf, frame);
    for (const double mean : test::meanDifference(browser, ours)) {
      EXPECT_LE(mean, 4.0) << swf.filename() << " frame " << frame;
    }
  }
}

TEST(Html5Banner, SlideShowIsASmallZipThatShowsOurFramesAndOpensItsLinkAndStopsAfter30Seconds) {
  test::TempDir dir;
  const fs::path swf = test::publishSlideShowSwf(dir.path());
  const exporting::ExportOutcome outcome = exportBanner(swf, dir / "b-slides.zip");
  ASSERT_TRUE(outcome.ok()) << outcome.error;

  // The package must stay under maxBannerBytes. unzip -Z1 prints one entry name per line, so
  // counting newlines counts the entries, at most 40.
  ASSERT_LT(fs::file_size(dir / "b-slides.zip"), exporting::maxBannerBytes);
  const test::ToolResult listing = test::runTool({"unzip", "-Z1", (dir / "b-slides.zip").string()});
  ASSERT_EQ(listing.exitCode, 0) << listing.err;
  EXPECT_LE(std::count(listing.out.begin(), listing.out.end(), '\n'), 40);
  ASSERT_EQ(test::runTool({"unzip", "-q", (dir / "b-slides.zip").string(), "-d", (dir / "site").string()}).exitCode, 0);
  const std::string page = test::readFileBytes(dir / "site" / "index.html");
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(page.find("<meta name=\"ad.size\" content=\"width=468,height=60\">"), std::string::npos);
  // The page must start with the doctype and carry the ad.size tag for the 468 x 60 banner.
  EXPECT_LT(fs::file_size(dir / "site" / "banner.js"), 15u * 1024u);

  // Frames inside the transitions between screens (28-33, 64-67, 113-118,
  // 150-155), inside text effects and on still screens.
  const std::vector<int> frames = {1, 8, 22, 30, 31, 40, 65, 77, 96, 115, 121, 153, 180, 203};
  // The browser runs 40 seconds, past the 30-second stop. It then clicks at 234,30, the middle of
  // the 468 x 60 banner.
  const BrowserRun run = openInBrowser(dir / "site", frames, {"--run", "40", "--click", "234,30"});
  expectSameFrames(swf, run, frames);

  player::Player player;
  ASSERT_TRUE(player.load(swf));
  const QJsonObject state = run.report["state"].toObject();
  EXPECT_TRUE(state["expired"].toBool());
  EXPECT_FALSE(state["playing"].toBool());
  // The banner stops after 30 seconds' worth of ticks. Frames are numbered from 1 and the movie
  // loops, so the last frame is ticks modulo the frame count plus 1. At 10 frames a second and 250
  // frames that is 300 % 250 + 1 = 51.
  EXPECT_EQ(state["ticks"].toInt(), std::lround(30 * player.frameRate()));
  EXPECT_EQ(state["frame"].toInt(), std::lround(30 * player.frameRate()) % player.frameCount() + 1);
  // The Slide Show places no button of its own: the banner as a whole is the link.
  EXPECT_EQ(openedWindows(run), R"([["http://www.example.com/","_blank"]])");
  EXPECT_NE(page.find("var clickTag = \"http://www.example.com/\";"), std::string::npos);

}

TEST(Html5Banner, OtherMoviesShowOurFramesAndAButtonOpensClickTagInItsWindow) {
  test::TempDir dir;
  const fs::path handMade = handMadeMovie(dir.path());
  // A stop time of 0 leaves the banner looping, as the playing check below confirms.
  ASSERT_TRUE(exportBanner(handMade, dir / "hand-made", 0).ok());
  const std::vector<int> frames = {1, 7, 16, 24};
  // The network puts its own address in clickTag; the button opens that one.
  const BrowserRun run = openInBrowser(dir / "hand-made", frames,
                                       {"--run", "40", "--click-tag", "https://ads.example.net/c?x=1", "--click", "175,88"});
  expectSameFrames(handMade, run, frames);
  EXPECT_TRUE(run.report["state"].toObject()["playing"].toBool());  // loops on without a time limit
  EXPECT_EQ(openedWindows(run), R"([["https://ads.example.net/c?x=1","_blank"]])");
  // The page still names the movie's own landing address as the default clickTag, even though the
  // browser was handed another one.
  EXPECT_NE(test::readFileBytes(dir / "hand-made" / "index.html").find(std::string("var clickTag = \"") + landing + "\";"),
            std::string::npos);

  // An editor movie file is published to SWF first, then exported with the default 30-second stop
  // and checked in the browser with no extra options.
  const fs::path caveman = publishedSwf(dir.path(), VIMBEL_SOURCE_DIR "/data/Resources/Tavro Movies/a-caveman.tv1");
  ASSERT_TRUE(exportBanner(caveman, dir / "caveman").ok());
  const std::vector<int> cavemanFrames = {1, 5, 12, 20, 30};
  expectSameFrames(caveman, openInBrowser(dir / "caveman", cavemanFrames), cavemanFrames);
}

}  // namespace
}  // namespace vimbel
