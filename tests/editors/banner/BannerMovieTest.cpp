// Banner movies made through the editor's logic, previewed and published as
// the editor does it, checked with the independent tools: the SWF parses
// strictly, and frames inside every screen and every transition show the same
// in our player as in the independent one (mean difference of each colour
// channel at most 3). Both pictures of each frame are kept side by side in
// test-tmp/player-compare/ of the build tree for a look.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "app/Settings.h"
#include "editors/banner/BannerDialogToModel.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerScreens.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "model/Kinds.h"
#include "player/FrameComparison.h"
#include "player/Player.h"
#include "preview/PreviewOrPublish.h"
#include "support/ExternalTool.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

struct BannerMovie : ::testing::Test {
  void SetUp() override {
    std::filesystem::copy(std::filesystem::path(VIMBEL_SOURCE_DIR) / "data", home.path(),
                          std::filesystem::copy_options::recursive);
    settings.installDirectory = home.path().string();
    settings.publishFolderPath = (home / "published").string();
    std::filesystem::create_directories(settings.publishFolderPath);
    startBannerEditor(model, dialog);
  }

  // Preview, as the editor's Preview button does: the fields go to the model first.
  std::filesystem::path preview() {
    bannerDialogToModel(model, dialog);
    const PreviewResult result =
        previewOrPublish({model, settings, ui, random}, previewType, dialog.movieName, 1);
    EXPECT_TRUE(result.allWritten);
    EXPECT_TRUE(result.player.has_value());
    return std::filesystem::path(result.writtenFiles.empty() ? "" : result.writtenFiles[0]);
  }

  std::filesystem::path publish() {
    const PreviewResult result =
        previewOrPublish({model, settings, ui, random}, publishSwf, dialog.movieName, 1);
    EXPECT_TRUE(result.allWritten);
    return std::filesystem::path(result.writtenFiles.empty() ? "" : result.writtenFiles[0]);
  }

  // A frame in the middle of each screen's transition (when it has one) and
  // two after its text effect, counted from the screens' totals.
  std::vector<int> framesOfEveryScreen() const {
    std::vector<int> frames;
    int start = 0;
    for (int screen = 1; screen <= bannerScreenCount; ++screen) {
      const BannerScreen& fields = dialog.screen(screen);
      if (!fields.active) continue;
      const int transition = static_cast<int>(fields.transitionDuration * dialog.frameRate);
      if (transition > 0) frames.push_back(start + transition / 2 + 1);
      const int length = static_cast<int>(fields.total * dialog.frameRate);
      frames.push_back(start + length - 4);
      frames.push_back(start + length - 1);
      start += length;
    }
    return frames;
  }

  test::TempDir home;
  Settings settings;
  Model model;
  BannerDialog dialog;
  test::RecordingUi ui;
  RandomSource random{1};
};

QImage rendered(const std::filesystem::path& prefix, int frame) {
  return QImage(QString::fromStdString(prefix.string() + "-" + std::to_string(frame) + ".png"))
      .convertToFormat(QImage::Format_RGB32);
}

double largestChannelDifference(const QImage& ours, const QImage& theirs) {
  if (ours.size() != theirs.size()) return 255;
  const test::FrameDifference difference = test::compareFrames(ours, theirs);
  return *std::max_element(std::begin(difference.meanPerChannel), std::end(difference.meanPerChannel));
}

// The SWF parses strictly and each frame agrees between the two players. The
// independent player preloads a movie within its first frames on a time
// budget; on a busy machine a movie with several pictures can start one frame
// late there, and then stays one frame late throughout. That lag is measured
// over all frames, and every frame must agree at the same lag.
void expectBothPlayersAgree(const std::filesystem::path& swf, const std::vector<int>& frames,
                            const std::string& name) {
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  std::vector<int> theirFrames;
  for (int frame : frames) theirFrames.insert(theirFrames.end(), {frame, frame + 1});
  const auto theirs = swf.parent_path() / (name + "-theirs");
  const test::ToolResult run = test::swfRender(swf, theirs, theirFrames);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  player::Player player;
  ASSERT_TRUE(player.load(swf)) << player.error();
  std::vector<QImage> ours;
  int shown = 1;
  for (int frame : frames) {
    for (; shown < frame; ++shown) player.tick();
    ours.push_back(player.renderImage(1.0).convertToFormat(QImage::Format_RGB32));
  }
  std::array<double, 2> totals{};
  for (int lag = 0; lag < 2; ++lag)
    for (std::size_t i = 0; i < frames.size(); ++i)
      totals[lag] += largestChannelDifference(ours[i], rendered(theirs, frames[i] + lag));
  const int lag = totals[1] < totals[0] ? 1 : 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const QImage theirImage = rendered(theirs, frames[i] + lag);
    ASSERT_EQ(ours[i].size(), theirImage.size()) << frames[i];
    test::keepSideBySide(ours[i], theirImage, name + "-" + std::to_string(frames[i]));
    const test::FrameDifference difference = test::compareFrames(ours[i], theirImage);
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_LE(difference.meanPerChannel[channel], 3.0)
          << name << " frame " << frames[i] << " channel " << channel << " lag " << lag;
  }
}

bool toolsInstalled() { return std::filesystem::exists(test::swfToolsFolder() / "swf-render"); }

TEST_F(BannerMovie, SlideShowLoadsPreviewsAndPublishes) {
  if (!toolsInstalled()) GTEST_SKIP() << "swf-render is not installed";
  ASSERT_TRUE(loadSlideShow(model, dialog, settings.installDirectory, ui, random));
  const auto previewed = preview();
  ASSERT_TRUE(std::filesystem::exists(previewed));
  const auto published = publish();
  ASSERT_TRUE(std::filesystem::exists(published));
  EXPECT_EQ(test::readFileBytes(previewed), test::readFileBytes(published));
  EXPECT_TRUE(ui.texts("error").empty());
  expectBothPlayersAgree(published, framesOfEveryScreen(), "slide-show");
}

// Five active screens, each with another transition (those the Slide Show
// does not show) and text effect, on pictures and colours.
TEST_F(BannerMovie, FiveScreensEachWithItsTransitionPublishAndPlay) {
  if (!toolsInstalled()) GTEST_SKIP() << "swf-render is not installed";
  struct Screen {
    int transition;
    int textEffect;
    const char* picture;  // empty: a colour
    RgbColour colour;
  };
  const Screen screens[] = {{9, 3, "", {200, 60, 40}},
                            {1, 5, "slide2.jpg", {}},
                            {4, 9, "", {20, 90, 160}},
                            {7, 0, "slide4.jpg", {}},
                            {8, 12, "", {30, 120, 60}}};
  dialog.background = {250, 220, 120};
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    const Screen& settings = screens[screen - 1];
    BannerScreen& fields = dialog.screen(screen);
    fields.active = true;
    fields.text = "Screen " + std::to_string(screen);
    chooseBannerTextEffect(model, dialog, screen, settings.textEffect);
    fields.transition = settings.transition;
    fields.transitionDuration = 1.0f;
    fields.hold = 1.0f;
    if (*settings.picture != '\0') {
      fields.imageFile = std::string("Resources/Tavro Movies/") + settings.picture;
      fields.imageType = 1;
    } else {
      showScreen(model, dialog, screen);
      ui.colourResults.push_back(settings.colour);
      chooseScreenColour(model, dialog, ui);
    }
  }
  updateScreenTotals(model, dialog);
  preview();
  const auto published = publish();
  ASSERT_TRUE(std::filesystem::exists(published));
  EXPECT_TRUE(ui.texts("error").empty());
  expectBothPlayersAgree(published, framesOfEveryScreen(), "five-screens");
}

}  // namespace
}  // namespace vimbel
