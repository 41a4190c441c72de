#include <gtest/gtest.h>

#include "files/MovieFile.h"
#include "model/Model.h"
#include "support/ExternalTool.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// Runs vimbel-cli in `folder` with its install folder in `home`.
test::ToolResult runCli(const fs::path& home, const fs::path& folder, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"/usr/bin/env", "-C", folder.string(), "VIMBEL_HOME=" + home.string(),
                                   VIMBEL_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  return test::runTool(argv);
}

class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    fs::create_directories(out);
    writeTextMovie((dir / "hello.tv3").string(), 1);
  }

  // A one-scene movie as the Text editor saves it.
  static void writeTextMovie(const std::string& path, int publishKind) {
    Model model;
    MovieRecord* movie = model.createMovie("Text Vimbel Movie");
    movie->width = 300;
    movie->height = 80;
    movie->frameRate = 12;
    movie->publishKind = publishKind;
    SceneRecord* scene = model.createScene("Text Vimbel Scene 1");
    scene->movieName = movie->name;
    scene->duration = 2.0f;
    ASSERT_TRUE(writeMovieFile(model, *movie, path));
  }

  test::ToolResult cli(const std::vector<std::string>& args) { return runCli(home, dir.path(), args); }

  test::TempDir dir;
  fs::path home = dir / "home";
  fs::path out = dir / "out";
};

TEST_F(CliTest, PublishWritesAnSwfThatParsesAndAPageThatNamesIt) {
  const test::ToolResult result = cli({"publish", "hello.tv3", "--out", out.string(), "--name", "card"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, (out / "card.swf").string() + "\n" + (out / "card.html").string() + "\n");
  EXPECT_EQ(result.err, "Notice: Publish Completed\n");
  EXPECT_NE(test::readFileBytes(out / "card.html").find("<PARAM NAME=movie VALUE=\"card.swf\">"),
            std::string::npos);
  const test::ToolResult parsed = test::swfParse(out / "card.swf");
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
  EXPECT_NE(parsed.out.find("\"frameRate\":12,\"frameCount\":25}"), std::string::npos) << parsed.out.substr(0, 300);
}

TEST_F(CliTest, PublishesEachBuiltInMovie) {
  const fs::path movies = fs::path(VIMBEL_SOURCE_DIR) / "data/Resources/Tavro Movies";
  for (const std::string file : {"a-caveman.tv1", "a-wakebrd.tv1", "b-slides.tv2"}) {
    const fs::path movie = movies / file;
    const std::string name = movie.stem().string();
    const test::ToolResult result = cli({"publish", movie.string(), "--out", out.string(), "--kind", "html"});
    ASSERT_EQ(result.exitCode, 0) << name << ": " << result.err;
    EXPECT_EQ(result.out, (out / name).string() + ".swf\n" + (out / name).string() + ".html\n");
    EXPECT_NE(test::readFileBytes((out / name).string() + ".html").find("<EMBED src=\"" + name + ".swf\""),
              std::string::npos);
    const test::ToolResult parsed = test::swfParse((out / name).string() + ".swf");
    EXPECT_EQ(parsed.exitCode, 0) << name << ": " << parsed.err;
  }
}

TEST_F(CliTest, PublishDefaultsToTheCurrentFolderTheFileNameAndTheMoviesKind) {
  writeTextMovie((dir / "Loom Card.tv3").string(), 2);
  const test::ToolResult result = cli({"publish", "Loom Card.tv3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const fs::path here = fs::canonical(dir.path());
  EXPECT_EQ(result.out, (here / "Loom Card.swf").string() + "\n" + (here / "Loom Card.plao").string() + "\n");
  EXPECT_NE(test::readFileBytes(here / "Loom Card.plao").find("var swf_file=\"Loom Card.swf\";\n"),
            std::string::npos);
  EXPECT_EQ(cli({"publish", "hello.tv3", "--kind", "swf"}).out, (here / "hello.swf").string() + "\n");
}

TEST_F(CliTest, PreviewWritesTheNextPreviewFileItsPageAndTheAutosave) {
  const test::ToolResult result = cli({"preview", "hello.tv3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string install = home.string();
  EXPECT_EQ(result.out, install + "/Preview2.swf\n" + install + "/preview.html\n" + install + "/preview.tvr\n");
  Model autosaved;
  RandomSource random(1);
  const MovieRecord* movie = loadMovieFile((home / "preview.tvr").string(), autosaved, random);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->width, 300);
  EXPECT_NE(autosaved.findScene("Text Vimbel Scene 1"), nullptr);
  EXPECT_NE(test::readFileBytes(home / "preview.html").find("<EMBED src=\"Preview2.swf\""), std::string::npos);
  EXPECT_EQ(test::swfParse(home / "Preview2.swf").exitCode, 0);
}

TEST_F(CliTest, UnreadableMoviesFailWithAClearMessage) {
  test::writeFileBytes(dir / "empty.tv3", "");
  test::writeFileBytes(dir / "text.tv2", "this is not a movie file at all\n");
  const std::string whole = test::readFileBytes(dir / "hello.tv3");
  test::writeFileBytes(dir / "cut.tv1", whole.substr(0, 7));
  for (const char* name : {"empty.tv3", "text.tv2", "cut.tv1", "missing.tv3"}) {
    const test::ToolResult result = cli({"publish", name, "--out", out.string()});
    EXPECT_EQ(result.exitCode, 1) << name << ": " << result.err;
    EXPECT_NE(result.err.find(std::string("Error: The ")), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(CliTest, AnOutputThatCannotBeWrittenFails) {
  const test::ToolResult missing = cli({"publish", "hello.tv3", "--out", (dir / "nowhere").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "Error: Folder does not exist.  Choose Another.\n");
  fs::create_directory(out / "hello.html");
  const test::ToolResult blocked = cli({"publish", "hello.tv3", "--out", out.string(), "--kind", "html"});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_EQ(blocked.err, "Error: The file " + (out / "hello.html").string() + " could not be written.\n");
}

TEST_F(CliTest, UsageErrorsAndHelp) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{}, 2},
      {{"frobnicate"}, 2},
      {{"publish"}, 2},
      {{"publish", "a.tv3", "b.tv3"}, 2},
      {{"publish", "notes.txt"}, 2},
      {{"publish", "hello.tv3", "--kind", "gif"}, 2},
      {{"publish", "hello.tv3", "--out"}, 2},
      {{"publish", "hello.tv3", "--colour", "red"}, 2},
      {{"preview"}, 2},
      {{"--help"}, 0},
      {{"publish", "--help"}, 0},
      {{"preview", "--help"}, 0},
  };
  for (const auto& [args, status] : cases) {
    const test::ToolResult result = cli(args);
    EXPECT_EQ(result.exitCode, status) << testing::PrintToString(args);
    EXPECT_NE((status == 0 ? result.out : result.err).find("usage: vimbel-cli"), std::string::npos)
        << testing::PrintToString(args);
  }
  EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
}  // namespace vimbel
