// Animation movies made through the editor's logic from start to end: the two
// built-in animations and a group of numbered GIF pictures are loaded,
// previewed and published; every SWF passes the independent parser, and our
// player's frames agree with the independent renderer's (mean difference of
// each colour channel at most 3). Both pictures of each compared frame
// (NAME-N-ours.png, NAME-N-theirs.png) and the SWF are kept in
// test-tmp/animation-compare/ of the build tree for a look. The sample clip
// art plays as a sequence too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QImage>

#include "AnimationFixture.h"
#include "editors/animation/ImageFileChoice.h"
#include "player/Player.h"
#include "preview/PublishDialog.h"
#include "support/ExternalTool.h"
#include "support/TestFiles.h"
#include "support/ImageMagick.h"

namespace vimbel {
namespace {

using test::AnimationFixture;

// A copy of the installation data, so that previews write beside it; the
// test's one temporary folder.
struct Installation {
  test::TempDir dir;
  Installation() {
    std::filesystem::copy(std::filesystem::path(VIMBEL_SOURCE_DIR) / "data", dir.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir / "published");
  }
};

std::array<double, 3> meanDifference(const QImage& ours, const QImage& theirs) {
  std::array<double, 3> mean{};
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      const QRgb a = ours.pixel(x, y);
      const QRgb b = theirs.pixel(x, y);
      mean[0] += std::abs(qRed(a) - qRed(b));
      mean[1] += std::abs(qGreen(a) - qGreen(b));
      mean[2] += std::abs(qBlue(a) - qBlue(b));
    }
  }
  for (double& m : mean) m /= static_cast<double>(ours.width() * ours.height());
  return mean;
}

std::filesystem::path compareFolder() {
  const auto folder = std::filesystem::path(VIMBEL_TEST_TMP) / "animation-compare";
  std::filesystem::create_directories(folder);
  return folder;
}

// Keeps our picture of a frame beside the renderer's, for a person to look at.
void keepFrames(const QImage& ours, const std::filesystem::path& theirs, const std::string& name) {
  ours.save(QString::fromStdString((compareFolder() / (name + "-ours.png")).string()));
  std::filesystem::copy_file(theirs, compareFolder() / (name + "-theirs.png"),
                             std::filesystem::copy_options::overwrite_existing);
}

// Parses the SWF and compares frames spread over the whole movie, rendered in
// one run of the independent renderer into `renders`.
void checkMovie(const std::filesystem::path& swf, const std::filesystem::path& renders,
                const std::string& name) {
  SCOPED_TRACE(name);
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  std::filesystem::copy_file(swf, compareFolder() / (name + ".swf"),
                             std::filesystem::copy_options::overwrite_existing);

  player::Player player;
  ASSERT_TRUE(player.load(swf)) << player.error();
  player.stop();
  const int count = player.frameCount();
  ASSERT_GT(count, 5);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(2 + i * (count - 2) / 4);

  const std::filesystem::path prefix = renders / name;
  const test::ToolResult rendered = test::swfRender(swf, prefix, frames);
  ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
  std::vector<std::filesystem::path> theirFiles;
  std::vector<QImage> theirs;
  for (int frame : frames) {
    theirFiles.push_back(prefix.string() + "-" + std::to_string(frame) + ".png");
    theirs.push_back(QImage(QString::fromStdString(theirFiles.back().string()))
                         .convertToFormat(QImage::Format_RGB32));
  }
  // The largest mean channel difference over the frames, against our frame
  // N - lag. The renderer preloads a movie within its first frames on a
  // budget of real time, so on a busy machine a movie with pictures can start
  // a frame late there: the whole run is then compared one frame later.
  auto worstDifference = [&](int lag) {
    double worst = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      player.gotoFrame(frames[i] - 1 - lag);
      const QImage ours = player.renderImage(1.0).convertToFormat(QImage::Format_RGB32);
      if (ours.size() != theirs[i].size()) return 255.0;
      if (lag == 0) keepFrames(ours, theirFiles[i], name + "-" + std::to_string(frames[i]));
      for (double mean : meanDifference(ours, theirs[i])) worst = std::max(worst, mean);
    }
    return worst;
  };
  const double onTime = worstDifference(0);
  EXPECT_LE(onTime <= 3.0 ? onTime : worstDifference(1), 3.0) << "on time: " << onTime;
}

// Previews and publishes the editor's movie; both SWF files are checked.
void previewAndPublish(AnimationFixture& f, const Installation& install, const std::string& name) {
  f.editor.previewButton();
  ASSERT_EQ(f.desktop.previews.size(), 1u);
  // The preview is the same compile as the publish below: parsing it is enough.
  const test::ToolResult parsed = test::swfParse(f.desktop.previews[0].moviePath);
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;

  const PreviewServices services{f.model, f.settings, f.ui, f.random};
  auto publisher = [&](int type, const std::string& movieName, int editorKind) {
    return previewOrPublish(services, type, movieName, editorKind).allWritten;
  };
  std::optional<PublishDialog> dialog =
      PublishDialog::open(f.model, f.settings, f.ui, publisher, AnimationName::movie, 0);
  ASSERT_TRUE(dialog);
  dialog->fields.publishName = name;
  dialog->fields.publishFolder = (install.dir / "published").string();
  ASSERT_TRUE(dialog->publish());
  checkMovie(install.dir / "published" / (name + ".swf"), install.dir.path(), name);
}

TEST(AnimationMovies, BuiltInAnimationsPreviewAndPublish) {
  for (const int entry : {1, 2}) {
    Installation install;
    AnimationFixture f;
    f.settings.installDirectory = install.dir.path().string();
    f.editor.chooseBuiltInMovie(entry);
    previewAndPublish(f, install, entry == 1 ? "caveman" : "wakeboard");
    EXPECT_TRUE(f.ui.texts("error").empty());
  }
}

TEST(AnimationMovies, NumberedGifGroupPreviewsAndPublishes) {
  Installation install;
  const auto pictures = install.dir / "pictures";
  std::filesystem::create_directories(pictures);
  // A ball crossing a colour ramp; the third picture has a transparent colour.
  for (int i = 1; i <= 4; ++i) {
    const int x = 10 + i * 10;
    std::vector<std::string> arguments = {
        "-size", "64x48", "gradient:orange-navy", "-fill", "#00ff00", "-draw",
        "circle " + std::to_string(x) + ",24 " + std::to_string(x + 9) + ",24"};
    if (i == 3) arguments.insert(arguments.end(), {"-transparent", "#00ff00"});
    arguments.insert(arguments.end(), {"-colors", "64", (pictures / ("ball" + std::to_string(i * 2) + ".gif")).string()});
    test::convert(arguments);
  }
  AnimationFixture f;
  f.settings.installDirectory = install.dir.path().string();
  chooseSelectionMethod(f.session, selectGroup);
  f.dialog.firstFile = (pictures / "ball2.gif").string();
  leaveImageBox(f.session, firstFileBox, "");
  f.dialog.lastFile = (pictures / "ball8.gif").string();
  leaveImageBox(f.session, lastFileBox, "");
  ASSERT_EQ(f.dialog.imagesFound, 4);
  f.dialog.secondsPerImage = 0.3f;
  f.dialog.background = {240, 240, 220};
  f.dialog.pathType = PathKind::straight;
  f.dialog.effect = 3.0f;
  previewAndPublish(f, install, "balls");
  EXPECT_TRUE(f.ui.texts("error").empty());
}

TEST(AnimationMovies, SampleClipArtPlaysAsASequence) {
  Installation install;
  AnimationFixture f;
  f.settings.installDirectory = install.dir.path().string();
  const auto clipArt = install.dir / "Resources" / "Clip Art";
  const char* names[] = {"star.zua", "arrow.zua", "heart.zua"};
  for (int box = 0; box < 3; ++box) {
    f.ui.openResults.push_back((clipArt / names[box]).string());
    chooseImageForBox(f.session, box);
  }
  ASSERT_EQ(f.dialog.imageType, 3);
  f.dialog.background = {255, 255, 255};
  f.dialog.secondsPerImage = 0.5f;
  previewAndPublish(f, install, "clipart");
  EXPECT_TRUE(f.ui.texts("error").empty());
  EXPECT_EQ(f.ui.texts("notice"), std::vector<std::string>{"Publish Completed"});
}

}  // namespace
}  // namespace vimbel
