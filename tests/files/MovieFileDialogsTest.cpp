/*
 * Tests the save and open dialogs for movie files against a temporary install folder and a
 * scripted user interface. The fixture writes every built-in movie file from one small source
 * model, so tests can try to overwrite, recognise, or load them. Each test queues the user's
 * answers in the RecordingUi before it calls saveMovie, openMovie or loadBuiltInMovie. It then
 * checks the recorded dialog requests and messages, the files on disk and the model's state. The
 * folder strings passed by reference should become the chosen file's folder on success and stay
 * unchanged when an open fails.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/FileSizeLimit.h"
#include "files/BuiltInMovies.h"
#include "files/MovieFile.h"
#include "files/MovieFileDamage.h"
#include "files/MovieFileDialogs.h"
#include "model/Kinds.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// An install folder with the built-in movies, a model and a scripted user.
class MovieFileDialogsTest : public ::testing::Test {
 protected:
  // Each built-in name gets a copy of the same source movie. Its stored path and setting 5 are
  // checked after loading in BuiltInMovieLoadsUnderTheEditorsName.
  MovieFileDialogsTest() {
    // The folder must exist before the writes below, or writeMovieFile fails and the EXPECT
    // reports it.
    fs::create_directories(builtInFolder());
    Model source;
    MovieRecord& movie = *source.createMovie("Built In");
    movie.filePath = "C:\\Stored\\caveman.tv1";
    movie.movieSetting5 = 1000;
    // The scene names the movie so it is written with it; BuiltInMovieLoadsUnderTheEditorsName
    // expects this single scene, named "Scene", after loading.
    source.createScene("Scene")->movieName = "Built In";
    for (auto name : builtInMovieFiles)
      EXPECT_TRUE(writeMovieFile(source, movie, builtInMoviePath(install(), name)));
  }

  // The temporary folder is the install root that builtInMoviePath and isBuiltInMoviePath resolve
  // against.
  std::string install() const { return dir.path().string(); }
  fs::path builtInFolder() const { return dir.path() / "Resources" / "Tavro Movies"; }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  // Adds a movie under the banner editor's name plus one scene, so open tests can check the
  // earlier scene is replaced. The default empty filePath stands for a movie that has never been
  // saved.
  MovieRecord& newMovie(const std::string& filePath = "") {
    MovieRecord& movie = *model.createMovie("Banner Vimbel Movie");
    movie.filePath = filePath;
    model.createScene("Banner Vimbel Scene 1");
    return movie;
  }

  test::TempDir dir;
  Model model;
  test::RecordingUi ui;
  // A fixed seed keeps any random numbers drawn while loading the same on every run.
  RandomSource random{5};
  // Placeholder start folders: tests check that dialogs are opened in them and that a success
  // replaces them.
  std::string saveAsFolder = "/start";
  std::string openFolder = "/open";
};

TEST_F(MovieFileDialogsTest, SaveAsShowsTheKindsDialogAndUsesItsExtension) {
  MovieRecord& movie = newMovie();
  model.movieModified = true;
  // The user types a .txt name. The save must swap it for the banner kind's tv2 extension, so no
  // .txt file appears.
  ui.saveResults.push_back(path("mymovie.txt"));
  ASSERT_TRUE(saveMovie(&movie, true, EditorKind::banner, model, ui, install(), saveAsFolder));
  EXPECT_TRUE(fs::exists(dir / "mymovie.tv2"));
  EXPECT_FALSE(fs::exists(dir / "mymovie.txt"));
  EXPECT_EQ(movie.filePath, path("mymovie.tv2"));
  // A successful save-as remembers the chosen file's folder for the next dialog.
  EXPECT_EQ(saveAsFolder, dir.path().string());
  // Writing the file clears the modified flag.
  EXPECT_FALSE(model.movieModified);
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  const FileDialogRequest& request = ui.fileRequests[0];
  EXPECT_EQ(request.title, "Select or enter a File");
  EXPECT_EQ(request.initialFolder, "/start");
  EXPECT_EQ(request.defaultExtension, "tv2");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Tavro Banner Vimbel Movie (.tv2) Files");
  EXPECT_EQ(request.filters[0].pattern, "*.tv2");
  EXPECT_EQ(request.filters[1].description, "All Files *.*");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
}

TEST_F(MovieFileDialogsTest, SaveAsOntoABuiltInMovieAsksAgain) {
  MovieRecord& movie = newMovie();
  // The upper-case name still matches the lower-case file on disk, so it counts as built-in.
  const std::string builtIn = builtInMoviePath(install(), "A-CAVEMAN.tv1");
  const std::string before = test::readFileBytes(builtInMoviePath(install(), "a-caveman.tv1"));
  // Two refusals are followed by an acceptable path: each refusal gives one notice and one more
  // dialog, three dialogs in all.
  ui.saveResults = {builtIn, builtIn, path("mine.tv1")};
  ASSERT_TRUE(saveMovie(&movie, true, EditorKind::animation, model, ui, install(), saveAsFolder));
  EXPECT_EQ(ui.texts("notice"),
            (std::vector<std::string>(2, "Cannot overwrite built-in movies.  Choose another file.")));
  EXPECT_EQ(ui.fileRequests.size(), 3u);
  // The refused target's bytes are compared with the bytes read before the save.
  EXPECT_EQ(test::readFileBytes(builtInMoviePath(install(), "a-caveman.tv1")), before);
  EXPECT_TRUE(fs::exists(dir / "mine.tv1"));
}

TEST_F(MovieFileDialogsTest, SavingAMovieFromABuiltInFileAlwaysAsks) {
  // Even with no dialog requested, a movie whose file is built-in must ask for a new name; the
  // queued cancel makes the save fail.
  MovieRecord& movie = newMovie(builtInMoviePath(install(), "b-slides.tv2"));
  ui.saveResults = {std::nullopt};
  EXPECT_FALSE(saveMovie(&movie, false, EditorKind::banner, model, ui, install(), saveAsFolder));
  EXPECT_EQ(ui.fileRequests.size(), 1u);
  // A cancelled dialog leaves the movie pointing at its old file.
  EXPECT_EQ(movie.filePath, builtInMoviePath(install(), "b-slides.tv2"));
}

TEST_F(MovieFileDialogsTest, ABuiltInMovieIsRecognisedByAnyPathThatNamesIt) {
  const fs::path before = fs::current_path();
  // Relative paths are resolved from the working directory, so this moves it into the built-in
  // folder.
  fs::current_path(builtInFolder());
  EXPECT_TRUE(isBuiltInMoviePath(install(), "b-slides.tv2"));
  // The path leaves the folder and comes back in, in upper case, and still names a built-in file.
  EXPECT_TRUE(isBuiltInMoviePath(install(), "../Tavro Movies/A-WAKEBRD.TV1"));
  // The right base name with the wrong extension is not a built-in movie.
  EXPECT_FALSE(isBuiltInMoviePath(install(), "a-wakebrd.tv2"));
  // The working directory is process-wide, so it is restored before the remaining checks and later
  // tests.
  fs::current_path(before);
  // A doubled separator still names the built-in file.
  EXPECT_TRUE(isBuiltInMoviePath(install(), install() + "//Resources/Tavro Movies/a-caveman.tv1"));
  EXPECT_FALSE(isBuiltInMoviePath(install(), ""));
}

TEST_F(MovieFileDialogsTest, SaveWithoutDialogWritesToTheFilePath) {
  MovieRecord& movie = newMovie(path("kept.tv2"));
  ASSERT_TRUE(saveMovie(&movie, false, EditorKind::banner, model, ui, install(), saveAsFolder));
  EXPECT_TRUE(ui.messages.empty());
  // With no dialog, the file holds exactly what movieFileBytes produces for the model and movie,
  // and no message is shown.
  EXPECT_EQ(test::readFileBytes(path("kept.tv2")), movieFileBytes(model, movie));
}

TEST_F(MovieFileDialogsTest, NothingToSave) {
  // A null movie gives one notice and no dialog, and the save fails.
  EXPECT_FALSE(saveMovie(nullptr, true, EditorKind::text, model, ui, install(), saveAsFolder));
  EXPECT_EQ(ui.messages, (std::vector<test::RecordedMessage>{{"notice", "Notice", "Nothing to Save"}}));
}

// A target that cannot be written: the old file stays and the user is told.
TEST_F(MovieFileDialogsTest, AFailedSaveLeavesTheOldFileAndShowsAnError) {
  test::writeFileBytes(dir / "old.tv3", "previous movie");
  MovieRecord& movie = newMovie();
  model.movieModified = true;
  // The folder of the chosen path is a plain file.
  ui.saveResults.push_back((dir / "old.tv3" / "new.tv3").string());
  EXPECT_FALSE(saveMovie(&movie, true, EditorKind::text, model, ui, install(), saveAsFolder));
  ASSERT_EQ(ui.texts("error").size(), 1u);
  EXPECT_EQ(ui.messages.back().caption, "Error");
  EXPECT_NE(ui.messages.back().text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(test::readFileBytes(dir / "old.tv3"), "previous movie");
  // Nothing was written, so the modified flag stays set and no path is recorded.
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(movie.filePath, "");
}

// Saving over an existing file when the disk is full (a file size limit makes
// writes fail the same way) or when its file system takes no new files.
TEST_F(MovieFileDialogsTest, FullOrReadOnlyTargetsKeepTheExistingFile) {
  test::writeFileBytes(dir / "full.tv3", "previous movie");
  // On Linux /proc/version is a read-only kernel file, so the save is refused by the file system.
  const std::string readOnly = "/proc/version";
  const std::string readOnlyBefore = test::readFileBytes(readOnly);
  for (const std::string& target : {path("full.tv3"), readOnly}) {
    MovieRecord& movie = newMovie(target);
    model.movieModified = true;
    bool written = false;
    {
      // The 100-byte limit is scoped so it is lifted before the checks and the reads below.
      test::FileSizeLimit limit(100);
      written = saveMovie(&movie, false, EditorKind::text, model, ui, install(), saveAsFolder);
    }
    EXPECT_FALSE(written) << target;
    EXPECT_TRUE(model.movieModified);
    EXPECT_EQ(movie.filePath, target);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().kind, "error");
    EXPECT_EQ(ui.messages.back().caption, "Error");
    // The error text names the file that failed.
    EXPECT_NE(ui.messages.back().text.find(target), std::string::npos);
  }
  EXPECT_EQ(test::readFileBytes(dir / "full.tv3"), "previous movie");
  EXPECT_EQ(test::readFileBytes(readOnly), readOnlyBefore);
  // A failed write must leave no new file, for example a partly written one, next to the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);  // Resources and full.tv3
}

TEST_F(MovieFileDialogsTest, OpenLoadsTheFileAndChecksTheStoredSettings) {
  Model source;
  MovieRecord& stored = *source.createMovie("Stored");
  stored.movieSetting4 = 900;
  stored.movieSetting5 = 1000;
  stored.includeInactive = 1;
  source.createScene("S");
  ASSERT_TRUE(writeMovieFile(source, stored, path("saved.TV3")));
  // The current movie size of 320 by 240 is what the stored settings are fitted to, as in
  // FitsStoredSettingsToTheMovieSize.
  model.currentMovieWidth = 320;
  model.currentMovieHeight = 240;
  newMovie();
  ui.openResults.push_back(path("saved.TV3"));
  MovieRecord* movie = openMovie(EditorKind::text, model, ui, random, openFolder);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(model.movie(), movie);
  EXPECT_EQ(movie->name, "Stored");
  EXPECT_EQ(movie->filePath, path("saved.TV3"));
  // Opening resets includeInactive to 0; loadBuiltInMovie below keeps it.
  EXPECT_EQ(movie->includeInactive, 0);
  EXPECT_EQ(movie->movieSetting4, 0);
  // Setting 4 goes from 900 to 0 and setting 5 from 1000 to 240, and setting 6 becomes 0.5.
  EXPECT_EQ(movie->movieSetting5, 240);
  EXPECT_EQ(movie->movieSetting6, 0.5f);
  EXPECT_EQ(model.scenes().size(), 1u);  // the earlier scene is gone
  EXPECT_EQ(openFolder, dir.path().string());
  EXPECT_EQ(ui.fileRequests.at(0).initialFolder, "/open");
  // The text editor filters on *.tv3, yet the upper-case .TV3 file opens.
  EXPECT_EQ(ui.fileRequests.at(0).filters.at(0).pattern, "*.tv3");
  EXPECT_TRUE(ui.texts("notice").empty());
}

TEST_F(MovieFileDialogsTest, OpenRefusesOtherKindsAndMissingFiles) {
  Model source;
  source.createMovie("Banner");
  ASSERT_TRUE(writeMovieFile(source, *source.movie(), path("banner.tv2")));
  test::writeFileBytes(dir / "empty.tv3", "");
  MovieRecord& movie = newMovie();
  // One answer is queued per call: a banner-kind file, a missing file and an empty file. Each gets
  // the same notice.
  for (const std::string& chosen : {path("banner.tv2"), path("missing.tv3"), path("empty.tv3")}) {
    ui.openResults.push_back(chosen);
    EXPECT_EQ(openMovie(EditorKind::text, model, ui, random, openFolder), nullptr) << chosen;
  }
  EXPECT_EQ(ui.texts("notice"),
            (std::vector<std::string>(3, "File doesn't exist or wrong file type")));
  // A refused open leaves the current movie, its one scene and the open folder as they were.
  EXPECT_EQ(model.movie(), &movie);
  EXPECT_EQ(model.scenes().size(), 1u);
  EXPECT_EQ(openFolder, "/open");
}

TEST_F(MovieFileDialogsTest, OpenKeepsWhatADamagedFileHoldsAndWarns) {
  Model source;
  source.createMovie("Stored");
  source.createScene("S")->movieName = "Stored";
  const std::string whole = movieFileBytes(source, *source.movie());
  // Dropping the last two bytes damages the file while leaving the scene readable.
  const std::string cut = whole.substr(0, whole.size() - 2);
  test::writeFileBytes(dir / "cut.tv3", cut);
  newMovie();
  ui.openResults.push_back(path("cut.tv3"));
  ASSERT_NE(openMovie(EditorKind::text, model, ui, random, openFolder), nullptr);
  EXPECT_NE(model.findScene("S"), nullptr);
  // The notice is built from the damage findMovieFileDamage reports for the same bytes.
  EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{damagedMovieOpenedText(path("cut.tv3"), *findMovieFileDamage(cut))});
}

TEST_F(MovieFileDialogsTest, CancelledOpenSaysNothing) {
  newMovie();
  // No open result is queued, so the call returns null without a notice and the current movie
  // stays.
  EXPECT_EQ(openMovie(EditorKind::animation, model, ui, random, openFolder), nullptr);
  EXPECT_EQ(ui.texts("notice").size(), 0u);
  EXPECT_NE(model.movie(), nullptr);
}

TEST_F(MovieFileDialogsTest, BuiltInMovieLoadsUnderTheEditorsName) {
  newMovie();
  model.movieModified = false;
  // The movie takes the editor's name passed in rather than the stored "Built In", but keeps the
  // stored file path.
  MovieRecord* movie = loadBuiltInMovie("a-wakebrd.tv1", "Animation Vimbel Movie", install(),
                                        model, ui, random);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->name, "Animation Vimbel Movie");
  EXPECT_EQ(movie->filePath, "C:\\Stored\\caveman.tv1");
  EXPECT_EQ(movie->includeInactive, 1);
  EXPECT_EQ(movie->movieSetting5, 240);
  // The model counts as modified after loading even though the flag was cleared just before.
  EXPECT_TRUE(model.movieModified);
  ASSERT_EQ(model.scenes().size(), 1u);
  EXPECT_EQ(model.scenes().head()->name, "Scene");
}

TEST_F(MovieFileDialogsTest, MissingBuiltInMovieLeavesTheModelEmpty) {
  newMovie();
  fs::remove(builtInFolder() / "b-slides.tv2");
  // The earlier movie and scene are gone even though nothing loaded, so the model is cleared
  // before the file is found missing.
  EXPECT_EQ(loadBuiltInMovie("b-slides.tv2", "Banner Vimbel Movie", install(), model, ui, random),
            nullptr);
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{"Could not find file,"}));
  EXPECT_EQ(model.movie(), nullptr);
  EXPECT_TRUE(model.scenes().empty());
}

}  // namespace
}  // namespace vimbel
