// Each built-in text effect applied to "Hello" in the Text editor and
// published through its Publish command: the SWF parses strictly, and frames
// spread over the movie look the same in our player and in the independent
// one (mean difference per channel at most 3, no blobs). Both pictures of each
// frame are kept in test-tmp/player-compare/ of the build tree for a look.
// Ripple's letters also stay on screen until the last one has rippled.

#include <gtest/gtest.h>

#include <optional>

#include <QImage>

#include "app/Settings.h"
#include "editors/RecordingDesktop.h"
#include "editors/text/TextEditor.h"
#include "editors/text/TextEffects.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "player/FrameComparison.h"
#include "player/Player.h"
#include "preview/PublishDialog.h"
#include "support/ExternalTool.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// Publishes as a user would: a name and folder typed in, then Publish.
class PublishingDesktop : public test::RecordingDesktop {
 public:
  std::string name;
  std::string folder;
  void runPublishDialog(PublishDialog& dialog) override {
    dialog.fields.publishName = name;
    dialog.fields.publishFolder = folder;
    dialog.fields.publishKind = 0;
    published = dialog.publish();
  }
  bool published = false;
};

std::string fileNameOf(std::string_view effect) {
  std::string name;
  for (char c : effect) name += c == ' ' ? '-' : c;
  return name;
}

// Frames from the start to the end of the movie, in swf-render's numbering (from 1).
std::vector<int> framesToCompare(int frameCount) {
  std::vector<int> frames;
  for (int k = 1; k <= 5; ++k) {
    const int frame = std::max(1, frameCount * k / 6);
    if (frames.empty() || frames.back() != frame) frames.push_back(frame);
  }
  return frames;
}

class TextEffectsMovie : public ::testing::TestWithParam<int> {};

// "Hello" with the built-in effect of that index, published into the folder
// as a user publishes it; the SWF's path, or nothing (with a failure).
std::optional<fs::path> publishedEffect(int index, const fs::path& folder) {
  const std::string name = fileNameOf(textEffectNames[static_cast<std::size_t>(index)]);
  Model model;
  Settings settings;
  settings.installDirectory = folder.string();
  settings.autosave = 0;
  test::RecordingUi ui;
  RandomSource random{7};
  PublishingDesktop desktop;
  desktop.folder = folder.string();
  desktop.name = name;
  TextEditor editor({model, settings, ui, random}, desktop);
  editor.start();
  editor.fields.text = "Hello";
  editor.applyTextEffect(index);
  EXPECT_TRUE(ui.messages.empty());
  editor.publish();
  if (!desktop.published) {
    ADD_FAILURE() << (ui.messages.empty() ? "not published" : ui.messages.back().text);
    return std::nullopt;
  }
  return folder / (name + ".swf");
}

// The pixels of a picture that are not its background colour.
int drawnPixels(const QImage& picture) {
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != picture.pixel(0, 0) ? 1 : 0;
  return drawn;
}

TEST(TextEffectsMovieRipple, LettersStayOnScreenUntilTheLastHasRippled) {
  test::TempDir dir;
  const auto swf = publishedEffect(7, dir.path());
  ASSERT_TRUE(swf);
  player::Player player;
  ASSERT_TRUE(player.load(*swf)) << player.error();
  // 10 frames a second, a 2-second ripple per letter, the last letter 0.8 s
  // after the first: the letters are there up to the movie's last frame.
  for (const int frame : {10, 22, 26, player.frameCount() - 1}) {
    player.gotoFrame(frame);
    EXPECT_GT(drawnPixels(player.renderImage(1.0)), 100) << "frame " << frame;
  }
}

TEST_P(TextEffectsMovie, PlaysAlikeInBothPlayers) {
  if (!fs::exists(test::swfToolsFolder() / "swf-render")) GTEST_SKIP() << "swf-render is not installed";
  const int index = GetParam();
  const std::string name = fileNameOf(textEffectNames[static_cast<std::size_t>(index)]);
  test::TempDir dir;
  const auto published = publishedEffect(index, dir.path());
  ASSERT_TRUE(published);
  const fs::path swf = *published;
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;

  player::Player player;
  ASSERT_TRUE(player.load(swf)) << player.error();
  const std::vector<int> frames = framesToCompare(player.frameCount());
  const test::ToolResult rendered = test::swfRender(swf, dir / name, frames);
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  for (int frame : frames) {
    player.gotoFrame(frame - 1);
    const QImage ours = player.renderImage(1.0).convertToFormat(QImage::Format_RGB32);
    const QImage theirs =
        QImage(QString::fromStdString((dir / (name + "-" + std::to_string(frame) + ".png")).string()))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ours.size(), theirs.size()) << frame;
    test::keepSideBySide(ours, theirs, "text-effect-" + name + "-" + std::to_string(frame));
    const test::FrameDifference difference = test::compareFrames(ours, theirs);
    for (double mean : difference.meanPerChannel) EXPECT_LE(mean, 3.0) << "frame " << frame;
    EXPECT_EQ(difference.blobPixels, 0) << "frame " << frame;
    std::printf("%s frame %d of %d: mean difference %.2f %.2f %.2f, blob pixels %d\n", name.c_str(), frame,
                player.frameCount(), difference.meanPerChannel[0], difference.meanPerChannel[1],
                difference.meanPerChannel[2], difference.blobPixels);
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltInEffects, TextEffectsMovie,
                         ::testing::Range(0, static_cast<int>(textEffectNames.size())));

}  // namespace
}  // namespace vimbel
