/*
 * Tests how loadEditorMovie picks which of the three editors (Animation, Banner or Text) opens a
 * movie file, and what opening does to the model. The kind comes first from the stored movie name
 * and then from the extension, which can be .tv1, .tv2 or .tv3 in any case. Unknown or mismatched
 * content is reported through the RecordingUi. The AnimationMovieFile fixture writes one file into
 * a fresh temporary folder per test, and its tests then load that file into the member model. A
 * damaged file is either refused or partly kept, as DamagedMovieFile chooses.
 */
#include <gtest/gtest.h>

#include "files/EditorMovieFile.h"
#include "files/MovieFile.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(EditorMovie, KindsOfTheMovieFileExtensionsAndMovieNames) {
  EXPECT_EQ(editorKindOfExtension("a/b.tv1"), EditorKind::animation);
  EXPECT_EQ(editorKindOfExtension("B.TV2"), EditorKind::banner);
  EXPECT_EQ(editorKindOfExtension("c.tv3"), EditorKind::text);
  EXPECT_EQ(editorKindOfExtension("preview.tvr"), std::nullopt);
  EXPECT_EQ(editorKindOfExtension("movie.tv4"), std::nullopt);
  // The extension must end the whole path, so a folder named with .tv1 does not make the file
  // inside it an Animation movie.
  EXPECT_EQ(editorKindOfExtension("dir.tv1/movie"), std::nullopt);
  // .tvr counts as a movie file name but maps to no editor kind; such a file gets its kind only
  // from its content.
  EXPECT_TRUE(isMovieFileName("preview.TVR"));
  EXPECT_FALSE(isMovieFileName("notes.txt"));
  // editorMovieName and editorKindOfMovieName round-trip for all three kinds, and the name match
  // ignores case.
  for (const int kind : {EditorKind::animation, EditorKind::banner, EditorKind::text})
    EXPECT_EQ(editorKindOfMovieName(editorMovieName(kind)), kind);
  EXPECT_EQ(editorMovieName(EditorKind::banner), "Banner Vimbel Movie");
  EXPECT_EQ(editorKindOfMovieName("banner vimbel MOVIE"), EditorKind::banner);
  EXPECT_EQ(editorKindOfMovieName("My Movie"), std::nullopt);
}

// An Animation movie whose image sequences name their files but, as in every
// movie file, not their image type.
class AnimationMovieFile : public ::testing::Test {
 protected:
  // Saves a 400 by 300 movie named "Old Name" with two one-image sequences in one scene. Only the
  // first sequence carries the editor's own object name. The Model here is local and only feeds
  // the file; the tests load into the member model.
  AnimationMovieFile() {
    Model model;
    MovieRecord* movie = model.createMovie("Old Name");
    movie->width = 400;
    movie->height = 300;
    addSequence(model, "Animation Vimbel Object", 0, "pics/frame1.GIF");
    addSequence(model, "Other Object", 0, "pics/frame1.gif");
    EXPECT_TRUE(writeMovieFile(model, *movie, path.string()));
  }

  // The scene is looked up first, so the second call reuses the scene the first call made. A
  // source of 0 stores the picture as imageFiles[0]; any other source stores it as firstImageFile,
  // the start of a group.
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

  // Refuses damaged files; a refused file gives a null movie.
  MovieRecord* load() { return loadEditorMovie(path.string(), DamagedMovieFile::refuse, model, random, ui).movie; }

  test::TempDir dir;
  std::filesystem::path path = dir / "movie.tv1";
  Model model;
  RandomSource random{1};
  test::RecordingUi ui;
};

TEST_F(AnimationMovieFile, OpensAsTheEditorOpensIt) {
  // A movie already in the model is gone after the load, so opening replaces the model's movies.
  // The movie is also renamed to the editor's name, and its HTML size is taken from the stored
  // width and height.
  model.createMovie("Leftover");
  const MovieRecord* movie = load();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(model.movies().size(), 1u);
  EXPECT_EQ(movie->name, "Animation Vimbel Movie");
  EXPECT_EQ(movie->filePath, path.string());
  EXPECT_EQ(movie->includeInactive, 0);
  EXPECT_EQ(movie->htmlWidth, 400);
  EXPECT_EQ(movie->htmlHeight, 300);
  EXPECT_EQ(model.currentMovieName, "Animation Vimbel Movie");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AnimationMovieFile, ImageSequenceTakesTheTypeOfItsFirstFile) {
  ASSERT_NE(load(), nullptr);
  // The upper-case ".GIF" still gives type 4, so the type is set from the first file only for the
  // object named "Animation Vimbel Object".
  EXPECT_EQ(model.findObject("Animation Vimbel Object")->imageType, 4);
  EXPECT_EQ(model.findObject("Other Object")->imageType, 0) << "only the editor's own object";
}

TEST_F(AnimationMovieFile, GroupsUseTheirFirstFileAndUnknownTypesStayUnknown) {
  // Each pair is a group's first file name and the imageType the load must give it. Each case
  // overwrites the same path and reloads into the same member model.
  const std::pair<std::string, int> cases[] = {{"shots/a001.jpg", 1}, {"a.zua", 3}, {"a.wmf", 2}, {"a.png", 0}};
  for (const auto& [first, type] : cases) {
    Model source;
    MovieRecord* movie = source.createMovie("M");
    addSequence(source, "Animation Vimbel Object", 1, first);
    ASSERT_TRUE(writeMovieFile(source, *movie, path.string()));
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(model.findObject("Animation Vimbel Object")->imageType, type) << first;
  }
}

// Which editor opens a file: its content, then its extension.
TEST(EditorMovie, TheKindComesFromTheContent) {
  struct Case {
    const char* file;
    const char* movieName;
    std::optional<int> kind;  // nothing: refused
    const char* message;      // what the user is told, if anything
  };
  // Each case gives an extension, a stored movie name, the kind expected (or refusal) and text
  // that the last message must contain. A .tvr file with an unknown name is refused. A .tv2 file
  // with an unknown name opens silently as a Banner movie. A known name under the wrong extension
  // opens as its own kind, with a note to the user.
  const Case cases[] = {
      {"a.tvr", "Banner Vimbel Movie", EditorKind::banner, ""},
      {"a.tvr", "Animation Vimbel Movie", EditorKind::animation, ""},
      {"a.tvr", "Some Movie", std::nullopt, "holds no Animation, Banner or Text movie"},
      {"a.tv2", "Animation Vimbel Movie", EditorKind::animation, "holds an Animation movie: it is opened as one."},
      {"a.tv3", "Banner Vimbel Movie", EditorKind::banner, "holds a Banner movie: it is opened as one."},
      {"a.tv2", "Some Movie", EditorKind::banner, ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = (dir / c.file).string();
    Model source;
    MovieRecord* stored = source.createMovie(c.movieName);
    ASSERT_TRUE(writeMovieFile(source, *stored, path));
    Model model;
    RandomSource random(1);
    test::RecordingUi ui;
    const EditorMovie loaded = loadEditorMovie(path, DamagedMovieFile::refuse, model, random, ui);
    EXPECT_EQ(loaded.movie != nullptr, c.kind.has_value()) << c.file << " " << c.movieName;
    if (c.kind) {
      EXPECT_EQ(loaded.editorKind, *c.kind) << c.file << " " << c.movieName;
      EXPECT_EQ(loaded.movie->name, editorMovieName(*c.kind));
    } else {
      EXPECT_TRUE(model.movies().empty()) << "the model is untouched";
    }
    // find("") always succeeds, so the next check is what makes an empty expected message mean
    // that no message was shown at all.
    const std::string told = ui.messages.empty() ? "" : ui.messages.back().text;
    EXPECT_NE(told.find(c.message), std::string::npos) << told;
    EXPECT_EQ(told.empty(), std::string(c.message).empty()) << told;
  }
}

// A damaged file: refused with its place, or kept as far as it can be read.
TEST(EditorMovie, DamagedFilesAreRefusedOrKeptWithAWarning) {
  test::TempDir dir;
  const std::string path = (dir / "cut.tv2").string();
  Model source;
  MovieRecord* stored = source.createMovie("Banner Vimbel Movie");
  source.createScene("Banner Vimbel Scene 1")->movieName = stored->name;
  const std::string whole = movieFileBytes(source, *stored);
  // Cutting the last three bytes leaves the file ending mid-record. findMovieFileDamage on the
  // same bytes gives the place the loader must report.
  test::writeFileBytes(path, whole.substr(0, whole.size() - 3));
  const auto damage = findMovieFileDamage(whole.substr(0, whole.size() - 3));
  ASSERT_TRUE(damage);

  Model model;
  RandomSource random(1);
  test::RecordingUi ui;
  // Refusal leaves no movie and the model untouched, and shows exactly one message naming the path
  // and the damage.
  EXPECT_EQ(loadEditorMovie(path, DamagedMovieFile::refuse, model, random, ui).movie, nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, movieFileDamageText(path, *damage));
  EXPECT_TRUE(model.movies().empty());

  // The same model and ui are reused. Keeping what can be read reports the same offset, makes the
  // warning the latest message, and keeps the scene written before the cut.
  const EditorMovie kept = loadEditorMovie(path, DamagedMovieFile::keepWhatCanBeRead, model, random, ui);
  ASSERT_NE(kept.movie, nullptr);
  EXPECT_EQ(kept.damage->offset, damage->offset);
  EXPECT_EQ(ui.messages.back().text, damagedMovieOpenedText(path, *damage));
  EXPECT_NE(model.findScene("Banner Vimbel Scene 1"), nullptr);
}

}  // namespace
}  // namespace vimbel
