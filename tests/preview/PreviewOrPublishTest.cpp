/*
 * Exercises previewOrPublish over a fixture that copies the shipped page builder template into a
 * temporary install folder and creates a site folder. The fixture also builds a model with one 200
 * by 100 movie and a one-second scene tied to it by name. Each case runs a preview or publish type
 * and checks the files the result lists and their contents. It also checks the player request made
 * for previews and the messages the recording UI collects, which ui.texts picks out by kind.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "preview/PreviewOrPublish.h"
#include "preview/PublishDialog.h"
#include "support/ExternalTool.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

class PreviewOrPublishTest : public ::testing::Test {
 protected:
  // The template must sit under install/bin before any page builder publish. The site folder
  // becomes the publish folder, and autosave is turned off.
  PreviewOrPublishTest() {
    fs::create_directories(install / "bin");
    fs::copy_file(VIMBEL_SOURCE_DIR "/data/bin/pageloom.plao", install / "bin" / "pageloom.plao");
    fs::create_directories(site);
    settings.installDirectory = install.path().string();
    settings.publishFolderPath = site.string();
    settings.autosave = 0;
    movie = model.createMovie("Text Vimbel Movie");
    movie->width = 200;
    movie->height = 100;
    movie->backgroundRed = 10;
    movie->backgroundGreen = 20;
    movie->backgroundBlue = 30;
    movie->publishName = "banner";
    SceneRecord* scene = model.createScene("Text Vimbel Scene 1");
    scene->movieName = movie->name;
    // The scene refers to the movie only through movieName.
    scene->duration = 1.0f;
  }

  PreviewResult run(int type) {
    // This name differs from the created movie's name only in case and still finds the movie.
    // Every run shares the same model, settings, UI and seeded random source, so what one run
    // changes carries into the next.
    return previewOrPublish({model, settings, ui, random}, type, "text vimbel movie", EditorKind::text);
  }

  test::TempDir install;
  fs::path site = install / "site";
  Model model;
  Settings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  MovieRecord* movie = nullptr;
};

TEST_F(PreviewOrPublishTest, NothingToPreviewWithoutTheMovie) {
  // No movie has this name, so the only effects are a Nothing to Preview notice and no files.
  const PreviewResult result =
      previewOrPublish({model, settings, ui, random}, previewType, "Banner Vimbel Movie", EditorKind::banner);
  EXPECT_FALSE(result.allWritten);
  EXPECT_TRUE(result.writtenFiles.empty());
  EXPECT_EQ(ui.messages, (std::vector<test::RecordedMessage>{{"notice", "Notice", "Nothing to Preview"}}));
  EXPECT_FALSE(fs::exists(install / "Preview2.swf"));
}

TEST_F(PreviewOrPublishTest, PreviewsAlternateBetweenTwoFilesWithTheirPage) {
  // The stored name is the one used last, and each preview writes the other of the two, so the
  // first run here writes Preview1.
  settings.previewFileName = "Preview2.swf";
  for (const char* name : {"Preview1.swf", "Preview2.swf", "Preview1.swf"}) {
    const PreviewResult result = run(previewType);
    ASSERT_TRUE(result.allWritten) << name;
    const std::string swf = (install / name).string();
    EXPECT_EQ(result.writtenFiles,
              (std::vector<std::string>{swf, (install / "preview.html").string()}));
    EXPECT_TRUE(fs::exists(swf));
    // preview.html in the install folder is rewritten on every run and names the current SWF.
    EXPECT_NE(test::readFileBytes(install / "preview.html").find(std::string("VALUE=\"") + name + "\""),
              std::string::npos);
    ASSERT_TRUE(result.player);
    EXPECT_EQ(result.player->moviePath, swf);
  }
  EXPECT_EQ(settings.previewFileName, "Preview1.swf");
  // A preview sets the movie's wholeMovie to 1 and includeInactive to 0.
  EXPECT_EQ(movie->wholeMovie, 1);
  EXPECT_EQ(movie->includeInactive, 0);
  const PlayerRequest player = *run(previewType).player;
  // The window is 65 pixels wider and 75 taller than the 200 by 100 movie, and the background
  // comes from the movie's colour.
  EXPECT_EQ(player.layout.windowWidth, 265);
  EXPECT_EQ(player.layout.windowHeight, 175);
  EXPECT_EQ(player.background, (RgbColour{10, 20, 30}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PreviewOrPublishTest, EachPublishTypeWritesItsFiles) {
  // Published files are named after publishName and go in the site folder, for the movie named
  // here as current.
  model.currentMovieName = "banner";
  const std::string base = (site / "banner").string();
  EXPECT_EQ(run(publishSwf).writtenFiles, (std::vector<std::string>{base + ".swf"}));
  EXPECT_EQ(run(publishSwfAndHtml).writtenFiles, (std::vector<std::string>{base + ".swf", base + ".html"}));
  EXPECT_NE(test::readFileBytes(base + ".html").find("<EMBED src=\"banner.swf\""), std::string::npos);
  EXPECT_EQ(run(publishSwfAndPageBuilder).writtenFiles,
            (std::vector<std::string>{base + ".swf", base + ".plao"}));
  // The page builder file refers to the SWF by its bare file name.
  EXPECT_NE(test::readFileBytes(base + ".plao").find("var swf_file=\"banner.swf\";\n"), std::string::npos);
  EXPECT_FALSE(run(publishSwf).player);
  EXPECT_TRUE(ui.messages.empty());
  // The published SWF must also pass the external swfParse tool.
  const test::ToolResult parsed = test::swfParse(base + ".swf");
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
}

TEST_F(PreviewOrPublishTest, TheWebPlayerGoesBesideAPublishedPageWhenAskedAndInstalled) {
  model.currentMovieName = "banner";
  const std::string base = (site / "banner").string();
  ASSERT_TRUE(run(publishSwfAndHtml).allWritten);
  const std::string plainPage = test::readFileBytes(base + ".html");

  settings.includeWebPlayer = true;
  // Asking for the web player when none is installed still writes every file, leaves the page as
  // it was, and adds one notice.
  const PreviewResult missing = run(publishSwfAndHtml);
  EXPECT_TRUE(missing.allWritten);
  EXPECT_EQ(test::readFileBytes(base + ".html"), plainPage);
  EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{"The web player is not installed, so the page is "
                                                         "published without it.  scripts/setup-debian.sh installs it."});

  const fs::path installed = install / "web-player-package";
  fs::create_directories(installed);
  test::writeFileBytes(installed / "ruffle.js", "player");
  // Only the script is copied; the source map beside it is left out.
  test::writeFileBytes(installed / "ruffle.js.map", "source map");
  settings.webPlayerFolder = installed.string();
  // The web-player folder is listed between the SWF and the page.
  EXPECT_EQ(run(publishSwfAndHtml).writtenFiles,
            (std::vector<std::string>{base + ".swf", (site / "web-player").string(), base + ".html"}));
  EXPECT_EQ(test::readFileBytes(site / "web-player" / "ruffle.js"), "player");
  EXPECT_FALSE(fs::exists(site / "web-player" / "ruffle.js.map"));
  std::string page = test::readFileBytes(base + ".html");
  const std::string line =
      "<script>window.RufflePlayer = {config: {autoplay: \"on\", unmuteOverlay: \"hidden\"}};</script>\n"
      "<script src=\"web-player/ruffle.js\"></script>\n";
  // The two script lines go just before </HEAD>, and removing them gives back the plain page
  // exactly.
  ASSERT_NE(page.find(line + "</HEAD>"), std::string::npos);
  EXPECT_EQ(page.erase(page.find(line), line.size()), plainPage);
  // Only a published page carries it; a preview's page and a lone SWF do not.
  EXPECT_EQ(run(publishSwf).writtenFiles, (std::vector<std::string>{base + ".swf"}));
  ASSERT_TRUE(run(previewType).allWritten);
  EXPECT_EQ(test::readFileBytes(install / "preview.html").find("<script"), std::string::npos);
}

TEST_F(PreviewOrPublishTest, AFileThatCannotBeWrittenIsNamed) {
  model.currentMovieName = "banner";
  // A folder where a file should go cannot be replaced by the file.
  fs::create_directory(site / "banner.html");
  // The SWF is still written and listed; only the page fails.
  const PreviewResult page = run(publishSwfAndHtml);
  EXPECT_FALSE(page.allWritten);
  EXPECT_EQ(page.writtenFiles, (std::vector<std::string>{(site / "banner.swf").string()}));
  fs::create_directory(site / "banner.plao");
  EXPECT_FALSE(run(publishSwfAndPageBuilder).allWritten);
  // The SWF file is removed first so that a folder can take its name.
  fs::remove(site / "banner.swf");
  fs::create_directory(site / "banner.swf");
  EXPECT_FALSE(run(publishSwf).allWritten);
  // Each failure names its file in one error, in the order the runs met them.
  EXPECT_EQ(ui.texts("error"), (std::vector<std::string>{
                                   "The file " + (site / "banner.html").string() + " could not be written.",
                                   "The file " + (site / "banner.plao").string() + " could not be written.",
                                   "The file " + (site / "banner.swf").string() + " could not be written.",
                               }));
}

TEST_F(PreviewOrPublishTest, AMissingPageTemplateIsTold) {
  model.currentMovieName = "banner";
  // Without the template, no page builder file is created, and one error names both the template
  // and the output it skipped.
  fs::remove(install / "bin" / "pageloom.plao");
  EXPECT_FALSE(run(publishSwfAndPageBuilder).allWritten);
  EXPECT_FALSE(fs::exists(site / "banner.plao"));
  EXPECT_EQ(ui.texts("error"),
            (std::vector<std::string>{"The Page Loom template " + (install / "bin" / "pageloom.plao").string() +
                                      " could not be read, so " + (site / "banner.plao").string() +
                                      " was not written."}));
}

TEST_F(PreviewOrPublishTest, PublishCompletedOnlyWhenEveryFileWasWritten) {
  auto dialog = PublishDialog::open(
      model, settings, ui,
      [this](int type, const std::string& name, int kind) {
        // The dialog's callback reports success only when every file was written.
        return previewOrPublish({model, settings, ui, random}, type, name, kind).allWritten;
      },
      "Text Vimbel Movie", EditorKind::text);
  ASSERT_TRUE(dialog);
  dialog->fields.publishFolder = site.string();
  // Kind 1 writes an HTML page, which is why blocking banner.html below makes the next publish
  // fail.
  dialog->fields.publishKind = 1;
  EXPECT_TRUE(dialog->publish());
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{"Publish Completed"}));
  fs::remove(site / "banner.html");
  fs::create_directory(site / "banner.html");
  EXPECT_FALSE(dialog->publish());
  // The failed publish adds one error and no second Publish Completed notice.
  EXPECT_EQ(ui.texts("notice").size(), 1u);
  EXPECT_EQ(ui.texts("error").size(), 1u);
}

}  // namespace
}  // namespace vimbel
