/*
 * Runs initSettings against an install folder under a temporary directory and checks the settings,
 * the model flag and the user messages it leaves. SetUp gives browserChoice, autosave,
 * previewFileName and movieModified values other than those initSettings sets, so each expectation
 * shows that a field was rewritten. RecordingUi records the messages shown and hands back the
 * answers queued in it.
 */
#include <gtest/gtest.h>

#include "app/InstallFolder.h"
#include "app/Settings.h"
#include "model/Model.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "install" / "bin");
    environment.vimbelHome = (dir / "install").string();
    settings.browserChoice = 1;
    settings.autosave = 0;
    settings.previewFileName = "Preview2.swf";
    model.movieModified = true;
  }

  test::TempDir dir;
  InstallEnvironment environment;
  Settings settings;
  Model model;
  test::RecordingUi ui;
};

TEST_F(SettingsTest, StartValuesComeFromTheInstallDirectory) {
  // The settings file is looked for at bin/tavro.ini inside the install folder.
  test::writeFileBytes(dir / "install" / "bin" / "tavro.ini", "[BROWSER] Internet Explorer");
  EXPECT_EQ(initSettings(settings, model, ui, environment), SettingsStart::ready);
  const std::string install = (dir / "install").string();
  const std::string resources = (dir / "install" / "Resources").string();
  EXPECT_EQ(settings.installDirectory, install);
  EXPECT_EQ(settings.browserChoice, 1);
  EXPECT_EQ(settings.autosave, 1);
  EXPECT_EQ(settings.previewFileName, "Preview1.swf");
  EXPECT_EQ(settings.publishFolderPath, install);
  EXPECT_EQ(settings.previewFolder, install);
  // The three open folders and the save-as and image folders all lead to Resources under the
  // install folder, while the publish and preview folders are the install folder itself.
  EXPECT_EQ(settings.openFolders, (std::array<std::string, 3>{resources, resources, resources}));
  EXPECT_EQ(settings.saveAsFolder, resources);
  EXPECT_EQ(settings.imageFolder, resources);
  EXPECT_FALSE(model.movieModified);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SettingsTest, AMissingSettingsFileIsCreated) {
  initSettings(settings, model, ui, environment);
  EXPECT_EQ(settings.browserChoice, 0);
  EXPECT_EQ(test::readFileBytes(dir / "install" / "bin" / "tavro.ini"), "[BROWSER] Netscape");
}

TEST_F(SettingsTest, WithoutAnInstallationTheUserMayGoOnOrExit) {
  // VIMBEL_HOME is made to name a regular file, so it cannot serve as an install folder.
  environment.vimbelHome = (dir / "install" / "bin" / "not-a-folder").string();
  test::writeFileBytes(environment.vimbelHome, "");
  const std::vector<test::RecordedMessage> expected = {
      {"error", "Error", "Improper installation, please re-install."},
      {"ask", "Question", "Exit?"},
  };

  // With no answer queued the run stops at noInstallation, yet the browser choice and preview file
  // name are still reset from SetUp's 1 and Preview2.swf.
  EXPECT_EQ(initSettings(settings, model, ui, environment), SettingsStart::noInstallation);
  EXPECT_EQ(ui.messages, expected);
  EXPECT_EQ(settings.installDirectory, "");
  EXPECT_EQ(settings.browserChoice, 0);
  EXPECT_EQ(settings.previewFileName, "Preview1.swf");

  ui.messages.clear();
  // Queuing Yes for the Exit? question gives the same two messages but ends in exitRequested.
  ui.answers.push_back(Answer::Yes);
  EXPECT_EQ(initSettings(settings, model, ui, environment), SettingsStart::exitRequested);
  EXPECT_EQ(ui.messages, expected);
}

}  // namespace
}  // namespace vimbel
