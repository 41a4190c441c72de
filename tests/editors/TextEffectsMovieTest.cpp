// Each built-in text effect applied to "Hello" in the Text editor and
// published through its Publish command: the SWF parses strictly, and frames
// spread over the movie look the same in our player and in the independent
// one (mean difference per channel at most 3, no blobs). Both pictures of each
// frame are kept in test-tmp/player-compare/ of the build tree for a look.

#include <gtest/gtest.h>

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

TEST_P(TextEffectsMovie, PlaysAlikeInBothPlayers) {
  if (!fs::exists(test::swfToolsFolder() / "swf-render")) GTEST_SKIP() << "swf-render is not installed";
  const int index = GetParam();
  const std::string name = fileNameOf(textEffectNames[static_cast<std::size_t>(index)]);
  test::TempDir dir;
  Model model;
  Settings settings;
  settings.installDirectory = dir.path().string();
  settings.autosave = 0;
  test::RecordingUi ui;
  RandomSource random{7};
  PublishingDesktop desktop;
  desktop.folder = dir.path().string();
  desktop.name = name;
  TextEditor editor({model, settings, ui, random}, desktop);
  editor.start();
  editor.fields.text = "Hello";
  editor.applyTextEffect(index);
  ASSERT_TRUE(ui.messages.empty());
  editor.publish();
  ASSERT_TRUE(desktop.published) << (ui.messages.empty() ? "" : ui.messages.back().text);
  const fs::path swf = dir / (name + ".swf");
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
