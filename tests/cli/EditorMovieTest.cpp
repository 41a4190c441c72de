/*
 * Checks how the command line picks an editor kind from a movie file's name and how
 * loadEditorMovie opens an Animation movie. The fixture constructor writes a movie with two
 * one-image sequences to a temporary file. Each test then calls load(), which reads that file into
 * the fixture's own model with its random source and recording UI. The test can then inspect the
 * loaded records and any messages shown.
 */
#include <gtest/gtest.h>

#include "cli/EditorMovie.h"
#include "files/MovieFile.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(EditorMovie, KindsOfTheMovieFileExtensions) {
  EXPECT_EQ(cli::editorKindOfMovieFile("a/b.tv1"), EditorKind::animation);
  // An upper-case extension maps the same as a lower-case one, so the match ignores case.
  EXPECT_EQ(cli::editorKindOfMovieFile("B.TV2"), EditorKind::banner);
  EXPECT_EQ(cli::editorKindOfMovieFile("c.tv3"), EditorKind::text);
  // A .tvr file opens as the text kind, the same as .tv3.
  EXPECT_EQ(cli::editorKindOfMovieFile("preview.tvr"), EditorKind::text);
  // An extension outside the known set gives no kind rather than a default.
  EXPECT_EQ(cli::editorKindOfMovieFile("movie.tv4"), std::nullopt);
  // Only the last path component counts: a directory named like a movie file does not make the
  // file inside it a movie.
  EXPECT_EQ(cli::editorKindOfMovieFile("dir.tv1/movie"), std::nullopt);
}

// An Animation movie whose image sequences name their files but, as in every
// movie file, not their image type.
class AnimationMovieFile : public ::testing::Test {
 protected:
  AnimationMovieFile() {
    // This local model hides the member of the same name, so the file is written from a separate
    // model and the member starts empty for load().
    Model model;
    // The movie is saved as "Old Name"; the tests expect it back as "Animation Vimbel Movie".
    MovieRecord* movie = model.createMovie("Old Name");
    movie->width = 400;
    movie->height = 300;
    addSequence(model, "Animation Vimbel Object", 0, "pics/frame1.GIF");
    addSequence(model, "Other Object", 0, "pics/frame1.gif");
    EXPECT_TRUE(writeMovieFile(model, *movie, path.string()));
  }

  // Both objects land in one scene, because the scene is looked up before being created. Source 0
  // stores the name in imageFiles[0], any other source in firstImageFile.
  static void addSequence(Model& model, const std::string& name, int source, const std::string& first) {
    SceneRecord* scene = model.findScene("Animation Vimbel Scene 1");
    if (scene == nullptr) scene = model.createScene("Animation Vimbel Scene 1");
    scene->movieName = "Old Name";
    ObjectRecord* object = model.createObject(name);
    object->movieName = "Old Name";
    object->sceneName = scene->name;
    object->objectKind() = ObjectKind::imageSequence;
    object->sequenceSource = source;
    object->imageCount = 1;
    (source == 0 ? object->imageFiles[0] : object->firstImageFile) = first;
  }

  MovieRecord* load() { return cli::loadEditorMovie(path.string(), EditorKind::animation, model, random, ui); }

  test::TempDir dir;
  std::filesystem::path path = dir / "movie.tv1";
  Model model;
  RandomSource random{1};
  test::RecordingUi ui;
};

TEST_F(AnimationMovieFile, OpensAsTheEditorOpensIt) {
  // A movie already in the model before load; the test expects only the loaded one to remain
  // afterwards.
  model.createMovie("Leftover");
  const MovieRecord* movie = load();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(model.movies().size(), 1u);
  EXPECT_EQ(movie->name, "Animation Vimbel Movie");
  EXPECT_EQ(movie->filePath, path.string());
  EXPECT_EQ(movie->includeInactive, 0);
  // The HTML size comes from the movie's own 400 by 300.
  EXPECT_EQ(movie->htmlWidth, 400);
  EXPECT_EQ(movie->htmlHeight, 300);
  EXPECT_EQ(model.currentMovieName, "Animation Vimbel Movie");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AnimationMovieFile, ImageSequenceTakesTheTypeOfItsFirstFile) {
  ASSERT_NE(load(), nullptr);
  // The upper-case "GIF" of the first file gives type 4.
  EXPECT_EQ(model.findObject("Animation Vimbel Object")->imageType, 4);
  // The same file in lower case leaves the other object at 0, because it is not named Animation
  // Vimbel Object.
  EXPECT_EQ(model.findObject("Other Object")->imageType, 0) << "only the editor's own object";
}

TEST_F(AnimationMovieFile, GroupsUseTheirFirstFileAndUnknownTypesStayUnknown) {
  // Each pair is a first file for source 1 and the type expected. The last extension is not
  // recognised and stays 0.
  const std::pair<std::string, int> cases[] = {{"shots/a001.jpg", 1}, {"a.zua", 3}, {"a.wmf", 2}, {"a.png", 0}};
  for (const auto& [first, type] : cases) {
    Model source;
    MovieRecord* movie = source.createMovie("M");
    addSequence(source, "Animation Vimbel Object", 1, first);
    // Every round overwrites the same movie file and loads it again into the same fixture model.
    ASSERT_TRUE(writeMovieFile(source, *movie, path.string()));
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(model.findObject("Animation Vimbel Object")->imageType, type) << first;
  }
}

}  // namespace
}  // namespace vimbel
