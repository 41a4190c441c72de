// The editors' Export dialog without its widgets: the target each kind
// offers, what Browse asks, and what Export tells the user.

#include <gtest/gtest.h>

#include "export/ExportDialog.h"
#include "export/ExportFixture.h"
#include "player/TestMovies.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::exporting {
namespace {

namespace fs = std::filesystem;

// Writes a 3-frame blue movie, 30 by 20 at 10 frames a second, before each test. dir and ui are
// declared before dialog, so they exist when dialog is built.
class ExportDialogTest : public ::testing::Test {
 protected:
  ExportDialogTest() {
    test::MovieWriter writer(30, 20, 10);
    writer.background(SwfColour(0, 0, 255));
    for (int frame = 0; frame < 3; ++frame) writer.showFrame();
    writer.writeFile(dir / "movie.swf");
  }

  test::TempDir dir;
  test::RecordingUi ui;
  ExportDialog dialog{{(dir / "movie.swf").string(), true, (dir / "banner").string()}, ui};
};

TEST_F(ExportDialogTest, EachKindOffersItsOwnTargetKeepingTheName) {
  // A new dialog starts on GIF, with the target named after the base name it was given.
  EXPECT_EQ(dialog.fields.kind, ExportKind::gif);
  EXPECT_EQ(dialog.fields.target, (dir / "banner.gif").string());
  struct Step {
    ExportKind kind;
    std::string typed;  // what the user typed before choosing the kind, if anything
    std::string target;
  };
  // The target follows the kind but keeps the last name. Frames drop the extension and add "
  // frames", and a typed .mp4 stays as it is under video.
  const Step steps[] = {
      {ExportKind::video, "", "banner.webm"},     {ExportKind::gif, "", "banner.gif"},
      {ExportKind::pngFrames, "", "banner frames"}, {ExportKind::video, "", "banner.webm"},
      {ExportKind::gif, "clip.mp4", "clip.gif"},  {ExportKind::video, "clip.mp4", "clip.mp4"},
      {ExportKind::pngFrames, "", "clip frames"}, {ExportKind::gif, "", "clip.gif"},
      {ExportKind::html5, "", "clip.zip"},        {ExportKind::pngFrames, "", "clip frames"},
  };
  for (const Step& step : steps) {
    if (!step.typed.empty()) dialog.fields.target = (dir / step.typed).string();
    dialog.chooseKind(step.kind);
    EXPECT_EQ(dialog.fields.target, (dir / step.target).string()) << step.target;
  }
  // With an empty target the base name "banner" is used again.
  dialog.fields.target.clear();
  dialog.chooseKind(ExportKind::video);
  EXPECT_EQ(dialog.fields.target, (dir / "banner.webm").string());
}

TEST_F(ExportDialogTest, BrowseChoosesAFolderForFramesAndAFileOtherwise) {
  ui.saveResults.push_back((dir / "other.gif").string());
  // For GIF, Browse asks for a file and suggests the current name and extension.
  dialog.browse();
  EXPECT_EQ(dialog.fields.target, (dir / "other.gif").string());
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  EXPECT_EQ(ui.fileRequests[0].initialName, "banner.gif");
  EXPECT_EQ(ui.fileRequests[0].defaultExtension, "gif");

  dialog.chooseKind(ExportKind::pngFrames);
  // No folder answer is queued, so the folder dialog is cancelled.
  dialog.browse();  // cancelled: the target stays
  EXPECT_EQ(dialog.fields.target, (dir / "other frames").string());
  ui.folderResults.push_back((dir / "shots").string());
  dialog.browse();
  EXPECT_EQ(dialog.fields.target, (dir / "shots").string());
  // Both folder requests start in the target's folder.
  EXPECT_EQ(ui.texts("folder"), (std::vector<std::string>{dir.path().string(), dir.path().string()}));
}

TEST_F(ExportDialogTest, ExportWritesAndTellsOrRefusesWithAReason) {
  dialog.fields.target.clear();
  // An empty target and a .avi video are each refused with their own message, and no file is
  // written.
  EXPECT_EQ(dialog.exportMovie(nullptr).status, ExportOutcome::Status::failed);
  dialog.chooseKind(ExportKind::video);
  dialog.fields.target = (dir / "clip.avi").string();
  EXPECT_FALSE(dialog.exportMovie(nullptr).ok());
  EXPECT_EQ(ui.texts("error"), (std::vector<std::string>{"Choose where to export the movie.",
                                                          "A video is written as a .webm or an .mp4 file."}));
  EXPECT_FALSE(fs::exists(dir / "clip.avi"));

  dialog.chooseKind(ExportKind::gif);
  std::vector<int> told;
  // Each progress call is recorded as done * 10 + total, so the final 33 means 3 of 3 frames.
  const ExportOutcome written = dialog.exportMovie([&told](int done, int total) {
    told.push_back(done * 10 + total);
    return true;
  });
  EXPECT_TRUE(written.ok());
  EXPECT_TRUE(fs::is_regular_file(dir / "clip.gif"));
  EXPECT_EQ(told.back(), 33);
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{ExportDialog::completedText}));
}

TEST_F(ExportDialogTest, AnHtml5BannerGetsItsBackUpImageAndItsSizeIsTold) {
  dialog.chooseKind(ExportKind::html5);
  ui.saveResults.push_back((dir / "ad.zip").string());
  dialog.browse();
  EXPECT_EQ(ui.fileRequests.back().defaultExtension, "zip");
  // The backup image is written beside the zip under the same stem, at the movie's size.
  dialog.fields.backupFrame = 3;
  dialog.fields.backupFormat = BackupFormat::jpeg;
  ASSERT_TRUE(dialog.exportMovie(nullptr).ok());
  EXPECT_TRUE(fs::is_regular_file(dir / "ad.zip"));
  EXPECT_EQ(QImage(QString::fromStdString((dir / "ad.jpg").string())).size(), QSize(30, 20));
  ASSERT_EQ(ui.texts("notice").size(), 1u);
  EXPECT_EQ(ui.texts("notice")[0].rfind(std::string(ExportDialog::completedText) + "\n\nThe HTML5 banner takes ", 0),
            0u)
      << ui.texts("notice")[0];
}

TEST_F(ExportDialogTest, ACancelledExportLeavesNothingAndSaysNothing) {
  // Returning false once done reaches 2 cancels the export: only movie.swf remains and no message
  // is shown.
  const ExportOutcome outcome = dialog.exportMovie([](int done, int) { return done < 2; });
  EXPECT_EQ(outcome.status, ExportOutcome::Status::cancelled);
  EXPECT_EQ(test::filesIn(dir.path()), (std::vector<fs::path>{"movie.swf"}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ExportDialogTest, AMovieThatCannotBeReadIsNamed) {
  // Without the source file, the error must name it.
  fs::remove(dir / "movie.swf");
  EXPECT_FALSE(dialog.exportMovie(nullptr).ok());
  ASSERT_EQ(ui.texts("error").size(), 1u);
  EXPECT_NE(ui.texts("error")[0].find("movie.swf"), std::string::npos) << ui.texts("error")[0];
}

}  // namespace
}  // namespace vimbel::exporting
