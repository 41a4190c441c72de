// Save, New and Open of an Animation movie, and the built-in movie list.

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

using test::AnimationFixture;

// Gives each field a value, so that comparing the whole dialog after Open checks every one of
// them. Width 400 differs from the 320 that newMovie restores, so a field lost on the way would
// show.
void fillFields(AnimationDialog& dialog) {
  dialog.width = 400;
  dialog.height = 300;
  dialog.previousSize = {400, 300};
  dialog.frameRate = 12;
  dialog.background = {10, 20, 30};
  dialog.imageFiles[0] = "a1.gif";
  dialog.imageFiles[1] = "a2.gif";
  dialog.imageType = 4;
  dialog.secondsPerImage = 0.25f;
  dialog.loopsMode = loopsCounted;
  dialog.loops = 3;
  dialog.wait = 0.5f;
  dialog.effect = 3.0f;
  dialog.hold = 1.0f;
  dialog.cleared = 0.5f;
  dialog.scaleOn = true;
  dialog.scaleStartX = 20;
  dialog.scaleStartY = 30;
  dialog.scaleEndX = 150.0f;
  dialog.scaleEndY = 120.0f;
  dialog.scalePattern = patternForwardReverse;
  dialog.opacityOn = true;
  dialog.opacityStart = 10;
  dialog.opacityEnd = 90;
  dialog.rotateOn = true;
  dialog.revolutions = 2;
  dialog.rotationAxis = axisY;
  dialog.pathType = PathKind::curved;
  dialog.pathPattern = patternForwardReverse;
  dialog.linkOn = true;
  dialog.url = "https://example.org/";
  dialog.targetWindow = "_top";
}

// Save clears the modified flag and puts the file name in the title. New brings back the defaults
// and the plain title. Open then restores every field and the title, and shows no notice or error.
TEST(AnimationFile, SaveNewOpenShowsTheSameFields) {
  test::TempDir dir;
  const std::string path = (dir / "mine.tv1").string();
  AnimationFixture f;
  fillFields(f.dialog);
  f.model.movieModified = true;
  // The scripted Ui hands this path to the save file dialog.
  f.ui.saveResults = {path};
  ASSERT_TRUE(f.editor.saveMovie());
  EXPECT_FALSE(f.model.movieModified);
  EXPECT_EQ(f.title(), "Animation Vimbel - mine.tv1");
  // Copied after the save so the Open below can be compared with it field by field.
  const AnimationDialog saved = f.dialog;

  f.editor.newMovie();
  EXPECT_EQ(f.dialog.width, 320);
  EXPECT_EQ(f.dialog.imageFiles[0], "");
  EXPECT_EQ(f.title(), "Animation Vimbel");

  f.ui.openResults = {path};
  f.editor.openMovie();
  // Equality of the whole dialog, not of a few fields, is what makes fillFields useful.
  EXPECT_EQ(f.dialog, saved);
  EXPECT_EQ(f.model.findMovie(AnimationName::movie)->filePath, path);
  EXPECT_EQ(f.title(), "Animation Vimbel - mine.tv1");
  EXPECT_TRUE(f.ui.texts("notice").empty());
  EXPECT_TRUE(f.ui.texts("error").empty());
}

// Only the first and last file of a group are kept. The count of 2 after Open shows the folder is
// searched again: wave3 and wave5 exist and wave4 does not.
TEST(AnimationFile, GroupMethodIsSavedAndFoundAgain) {
  test::TempDir dir;
  // Each file holds only the GIF header bytes.
  for (const char* name : {"wave3.gif", "wave5.gif"}) test::writeFileBytes(dir / name, "GIF89a");
  AnimationFixture f;
  chooseSelectionMethod(f.session, selectGroup);
  f.dialog.firstFile = (dir / "wave3.gif").string();
  f.dialog.lastFile = (dir / "wave5.gif").string();
  f.dialog.imageType = 4;
  f.ui.saveResults = {(dir / "group.tv1").string()};
  ASSERT_TRUE(f.editor.saveMovieAs());
  f.editor.newMovie();
  f.ui.openResults = {(dir / "group.tv1").string()};
  f.editor.openMovie();
  EXPECT_EQ(f.dialog.selectionMethod, selectGroup);
  EXPECT_EQ(f.dialog.lastFile, (dir / "wave5.gif").string());
  EXPECT_EQ(f.dialog.imagesFound, 2);
  EXPECT_EQ(f.dialog.imageType, 4);
}

// Entry 1 loads a JPG movie with a straight path, and entry 2 loads a curved one with four images.
// Neither asks a question. Entry 0 is New.
TEST(AnimationFile, BuiltInMoviesLoadWithoutAsking) {
  AnimationFixture f;
  f.settings.installDirectory = std::string(VIMBEL_SOURCE_DIR) + "/data";
  // Reset first, so the 1 seen after loading comes from the movie (1 is the JPG type).
  f.dialog.imageType = 0;
  f.editor.chooseBuiltInMovie(1);
  EXPECT_TRUE(f.ui.messages.empty());
  // A freshly loaded built-in movie counts as changed. This is why entry 0 below asks about
  // saving.
  EXPECT_TRUE(f.model.movieModified);
  EXPECT_EQ(f.dialog.imageType, 1);
  EXPECT_EQ(f.dialog.imageFiles[3], "Resources/Tavro Movies/caveman4.jpg");
  EXPECT_EQ(f.dialog.pathType, PathKind::straight);
  EXPECT_EQ(f.title(), "Animation Vimbel - a-caveman.tv1");
  f.editor.chooseBuiltInMovie(2);
  EXPECT_EQ(f.dialog.pathType, PathKind::curved);
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageCount, 4);
  // The empty entry is New, which asks first.
  f.ui.answers.push_back(Answer::No);
  f.editor.chooseBuiltInMovie(0);
  EXPECT_EQ(f.ui.texts("ask"),
            std::vector<std::string>{"The movie has changed.  Would you like to save it?"});
  EXPECT_EQ(f.dialog.imageFiles[0], "");
  EXPECT_EQ(f.title(), "Animation Vimbel");
}

// The install folder is empty, so the movie file is missing. A notice is shown and a movie record
// remains. Its object carries kept.gif, which was set only in the dialog before the call.
TEST(AnimationFile, AMissingBuiltInMovieLeavesAWholeMovie) {
  test::TempDir dir;
  AnimationFixture f;
  f.settings.installDirectory = dir.path().string();
  f.dialog.imageFiles[0] = "kept.gif";
  f.editor.chooseBuiltInMovie(2);
  EXPECT_EQ(f.ui.texts("notice"), std::vector<std::string>{"Could not find file,"});
  ASSERT_NE(f.model.findMovie(AnimationName::movie), nullptr);
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageFiles[0], "kept.gif");
}

// The file appearing at the scripted path shows that Save asked where to write, rather than
// writing to the path the built-in movie was loaded from.
TEST(AnimationFile, SaveOfABuiltInMovieAsksForAFile) {
  test::TempDir dir;
  AnimationFixture f;
  f.settings.installDirectory = std::string(VIMBEL_SOURCE_DIR) + "/data";
  f.editor.chooseBuiltInMovie(1);
  f.ui.saveResults = {(dir / "copy.tv1").string()};
  ASSERT_TRUE(f.editor.saveMovie());
  EXPECT_TRUE(std::filesystem::exists(dir / "copy.tv1"));
}

}  // namespace
}  // namespace vimbel
