/*
 * Tests findInstallationData and findInstallDirectory against a fake installation in a temporary
 * directory. The fixture puts two seed files, whose contents tell copies apart from the user's own
 * files, in prefix/share/vimbel, and points the executable at prefix/bin. Each test adjusts fields
 * of InstallEnvironment (home, xdgDataHome, vimbelHome, buildDirectory, sourceData) and checks the
 * folder returned and the files it holds afterwards.
 */
#include <gtest/gtest.h>

#include "app/InstallFolder.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// A fake installation: a program in prefix/bin and its data in prefix/share/vimbel.
class InstallFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = dir / "prefix" / "share" / "vimbel";
    fs::create_directories(data / "bin");
    fs::create_directories(data / "Resources" / "Tavro Movies");
    test::writeFileBytes(data / "bin" / "pageloom.plao", "template");
    test::writeFileBytes(data / "Resources" / "Tavro Movies" / "b-slides.tv2", "movie");
    fs::create_directories(dir / "prefix" / "bin");
    // The program's folder is prefix/bin, beside which lies share/vimbel.
    environment.executable = dir / "prefix" / "bin" / "vimbel";
    // home lies in the temporary directory, so the default user folder is created there.
    environment.home = (dir / "home").string();
  }

  test::TempDir dir;
  fs::path data;
  InstallEnvironment environment;
};

TEST_F(InstallFolderTest, InstalledDataLiesBesideTheProgramsFolder) {
  EXPECT_EQ(findInstallationData(environment), data);
}

TEST_F(InstallFolderTest, ABuildTreeProgramUsesTheSourceData) {
  // A program inside buildDirectory takes sourceData; moved outside both the build tree and any
  // installation, it finds no data.
  environment.executable = dir / "build" / "src" / "cli" / "vimbel-cli";
  environment.buildDirectory = dir / "build";
  environment.sourceData = data;
  EXPECT_EQ(findInstallationData(environment), data);
  environment.executable = dir / "elsewhere" / "vimbel-cli";
  EXPECT_EQ(findInstallationData(environment), std::nullopt);
}

// The user folder under home is returned, an existing seed file keeps the user's contents, and a
// missing one is copied in.
TEST_F(InstallFolderTest, TheUserFolderIsCreatedAndFilledWithoutOverwriting) {
  const fs::path folder = dir / "home" / ".local" / "share" / "vimbel";
  fs::create_directories(folder / "bin");
  test::writeFileBytes(folder / "bin" / "pageloom.plao", "the user's own");
  EXPECT_EQ(findInstallDirectory(environment), folder);
  EXPECT_EQ(test::readFileBytes(folder / "bin" / "pageloom.plao"), "the user's own");
  EXPECT_EQ(test::readFileBytes(folder / "Resources" / "Tavro Movies" / "b-slides.tv2"), "movie");
}

// What a first start on a full disk leaves: a missing and an empty seed file.
TEST_F(InstallFolderTest, MissingOrEmptySeedFilesAreRepaired) {
  const fs::path folder = dir / "home" / ".local" / "share" / "vimbel";
  fs::create_directories(folder / "bin");
  // An empty seed file is replaced by the installation's copy, just as a missing one is added.
  test::writeFileBytes(folder / "bin" / "pageloom.plao", "");
  EXPECT_EQ(findInstallDirectory(environment), folder);
  EXPECT_EQ(test::readFileBytes(folder / "bin" / "pageloom.plao"), "template");
  EXPECT_EQ(test::readFileBytes(folder / "Resources" / "Tavro Movies" / "b-slides.tv2"), "movie");
  // The bin folder must hold only the repaired file afterwards.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "bin"), {}), 1) << "no temporary file left";
}

TEST_F(InstallFolderTest, AFolderThatCannotBeGivenItsSeedFilesIsNoInstallation) {
  environment.vimbelHome = (dir / "blocked").string();
  fs::create_directories(dir / "blocked" / "Resources");
  // A plain file where the Resources/Tavro Movies folder must be keeps that seed from being
  // copied, so the folder is rejected.
  test::writeFileBytes(dir / "blocked" / "Resources" / "Tavro Movies", "a file where a folder belongs");
  EXPECT_EQ(findInstallDirectory(environment), std::nullopt);
}

TEST_F(InstallFolderTest, XdgDataHomeAndVimbelHomeComeFirst) {
  // xdgDataHome gets a vimbel subfolder, while vimbelHome is used as it stands and wins once set;
  // each is filled with the seed files.
  environment.xdgDataHome = (dir / "xdg").string();
  EXPECT_EQ(findInstallDirectory(environment), dir / "xdg" / "vimbel");
  EXPECT_TRUE(fs::exists(dir / "xdg" / "vimbel" / "bin" / "pageloom.plao"));
  environment.vimbelHome = (dir / "chosen").string();
  EXPECT_EQ(findInstallDirectory(environment), dir / "chosen");
  EXPECT_TRUE(fs::exists(dir / "chosen" / "bin" / "pageloom.plao"));
}

TEST_F(InstallFolderTest, NothingWhenTheFolderCanBeNeitherFoundNorFilled) {
  // With no installation data to copy, nothing is created under home; with home cleared too there
  // is no candidate, and a plain file given as vimbelHome is refused.
  environment.executable = dir / "nowhere" / "vimbel";
  EXPECT_EQ(findInstallDirectory(environment), std::nullopt);
  EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "vimbel"));
  environment.home.clear();
  EXPECT_EQ(findInstallDirectory(environment), std::nullopt);
  // A file where the folder should be.
  environment.vimbelHome = (dir / "prefix" / "bin" / "file").string();
  test::writeFileBytes(environment.vimbelHome, "");
  EXPECT_EQ(findInstallDirectory(environment), std::nullopt);
}

TEST_F(InstallFolderTest, AnExistingFolderServesWithoutInstallationData) {
  environment.executable = dir / "nowhere" / "vimbel";
  // An existing vimbelHome folder is returned even when no installation data exists to fill it.
  environment.vimbelHome = (dir / "ready").string();
  fs::create_directories(dir / "ready");
  EXPECT_EQ(findInstallDirectory(environment), dir / "ready");
}

}  // namespace
}  // namespace vimbel
