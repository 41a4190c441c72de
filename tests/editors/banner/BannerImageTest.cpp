/*
 * Tests chooseBannerImage, which asks for a file for one screen, accepts only JPEG or GIF names
 * and refuses progressive JPEGs. Fixtures are copied under new names, so extension and content
 * vary independently. An accepted file sets the screen's image path and type, marks the movie
 * modified and updates the remembered folder. A refused or cancelled choice leaves all of these as
 * they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerImage.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

const std::filesystem::path fixtures =
    std::filesystem::path(VIMBEL_SOURCE_DIR) / "tests/editors/banner/fixtures";

class BannerImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startBannerEditor(model, dialog);
    // A known prior image lets the refusal tests show that nothing was overwritten.
    dialog.screen(2).imageFile = "before.gif";
    dialog.screen(2).imageType = 4;
  }

  // Picks a copy of a fixture under another name for screen 2.
  bool choose(const std::string& fixture, const std::string& name) {
    const auto path = dir / name;
    std::filesystem::copy_file(fixtures / fixture, path);
    ui.openResults.push_back(path.string());
    return chooseBannerImage(model, dialog, 2, ui, folder);
  }

  test::TempDir dir;
  test::RecordingUi ui;
  Model model;
  BannerDialog dialog;
  // The folder the file request opens in; a successful choice replaces it with the chosen file's
  // folder.
  std::string folder = "/remembered";
};

TEST_F(BannerImageTest, JpegAndGifAreTakenWhateverTheCaseOfTheirExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"baseline.jpg", "a.JPG"}, {"baseline.jpg", "b.jpeg"}, {"baseline.jpg", "c.JPEG"},
      {"picture.gif", "d.Gif"}};
  for (const auto& [fixture, name] : cases) {
    ASSERT_TRUE(choose(fixture, name)) << name;
    EXPECT_EQ(dialog.screen(2).imageFile, (dir / name).string());
    // Extensions match in any case; GIF gives type 4 and JPEG gives type 1.
    EXPECT_EQ(dialog.screen(2).imageType, std::string(fixture) == "picture.gif" ? 4 : 1);
  }
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(folder, dir.path().string());
  EXPECT_TRUE(ui.texts("notice").empty());
  EXPECT_TRUE(ui.texts("error").empty());
  EXPECT_EQ(ui.fileRequests[0].title, "Select a File");
  EXPECT_EQ(ui.fileRequests[0].initialFolder, "/remembered");
}

TEST_F(BannerImageTest, WrongTypesAndProgressiveJpegAreRefused) {
  // A PNG name is refused even with GIF contents, as is a name without an extension; a progressive
  // JPEG gets its own notice.
  EXPECT_FALSE(choose("picture.gif", "e.png"));
  EXPECT_FALSE(choose("progressive.jpg", "f.jpg"));
  EXPECT_FALSE(choose("baseline.jpg", "noextension"));
  EXPECT_EQ(ui.texts("notice"),
            (std::vector<std::string>{"You can only select JPG or GIF files",
                                      "Progressive Mode JPG images not allowed.",
                                      "You can only select JPG or GIF files"}));
  EXPECT_EQ(dialog.screen(2).imageFile, "before.gif");
  EXPECT_EQ(dialog.screen(2).imageType, 4);
  EXPECT_EQ(folder, "/remembered");
  EXPECT_FALSE(model.movieModified);
}

TEST_F(BannerImageTest, CancelChangesNothing) {
  ui.openResults.push_back(std::nullopt);
  EXPECT_FALSE(chooseBannerImage(model, dialog, 2, ui, folder));
  EXPECT_EQ(dialog.screen(2).imageFile, "before.gif");
}

TEST(BannerImageBoxTest, BlanksCountAsNoImage) {
  BannerScreen fields;
  EXPECT_FALSE(screenHasImage(fields));
  fields.imageFile = "   ";
  EXPECT_FALSE(screenHasImage(fields));
  // Only blanks mean no image; a real name with a trailing blank still counts.
  fields.imageFile = "a.jpg ";
  EXPECT_TRUE(screenHasImage(fields));
}

}  // namespace
}  // namespace vimbel
