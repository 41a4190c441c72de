/*
 * Runs the vimbel-cli program end to end through CliTest. Each test gets a temporary folder
 * holding hello.tv3 and an out folder, plus a home install folder that commands make when they
 * need it. The tests cover publish and preview output paths and page contents, the exit statuses
 * 0, 1 and 2 with their messages, and option spellings. They also cover how output and install
 * folders are created and, when the player is built in, the info command. Produced SWF files are
 * checked with swfParse.
 */
#include <gtest/gtest.h>

#include "files/MovieFile.h"
#include "model/Model.h"
#include "CliFixture.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;
using test::CliTest;

TEST_F(CliTest, PublishWritesAnSwfThatParsesAndAPageThatNamesIt) {
  // --name sets the stem of both written files, and the page embeds the SWF by that relative name.
  // Standard output lists only the written paths, one per line, while notices go to standard
  // error.
  const test::ToolResult result = cli({"publish", "hello.tv3", "--out", out.string(), "--name", "card"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, (out / "card.swf").string() + "\n" + (out / "card.html").string() + "\n");
  EXPECT_EQ(result.err, "vimbel-cli: Notice: Publish Completed\n");
  EXPECT_NE(test::readFileBytes(out / "card.html").find("<PARAM NAME=movie VALUE=\"card.swf\">"),
            std::string::npos);
  const test::ToolResult parsed = test::swfParse(out / "card.swf");
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
  // hello.tv3 has one 2-second scene at 12 frames a second, which publishes here as 25 frames.
  EXPECT_NE(parsed.out.find("\"frameRate\":12,\"frameCount\":25}"), std::string::npos) << parsed.out.substr(0, 300);
}

TEST_F(CliTest, PublishesEachBuiltInMovie) {
  // Each movie shipped in the source tree's data folder must publish, with an html page that
  // embeds the SWF by its file name.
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
  // publishKind 2 makes the default kind the page-builder file with the .plao extension. With no
  // --out the files go in the working folder, and the printed paths are compared against that
  // folder in canonical form.
  test::writeEditorMovie((dir / "Loom Card.tv3").string(), "Text Vimbel Movie", 2);
  const test::ToolResult result = cli({"publish", "Loom Card.tv3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const fs::path here = fs::canonical(dir.path());
  EXPECT_EQ(result.out, (here / "Loom Card.swf").string() + "\n" + (here / "Loom Card.plao").string() + "\n");
  EXPECT_NE(test::readFileBytes(here / "Loom Card.plao").find("var swf_file=\"Loom Card.swf\";\n"),
            std::string::npos);
  // --kind swf writes only the SWF, so a single path is printed.
  EXPECT_EQ(cli({"publish", "hello.tv3", "--kind", "swf"}).out, (here / "hello.swf").string() + "\n");
}

TEST_F(CliTest, PreviewWritesTheNextPreviewFileItsPageAndTheAutosave) {
  // Preview writes into the install folder: Preview2.swf, a preview.html that embeds it by name,
  // and the autosave preview.tvr. The autosave loads back with the same size and scene.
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
  // Empty, non-movie, truncated and missing files fail for different reasons, so only the shape of
  // the error line is checked: the fixed prefix and the file's name.
  for (const char* name : {"empty.tv3", "text.tv2", "cut.tv1", "missing.tv3"}) {
    const test::ToolResult result = cli({"publish", name, "--out", out.string()});
    EXPECT_EQ(result.exitCode, 1) << name << ": " << result.err;
    EXPECT_EQ(result.err.rfind("vimbel-cli: Error: The ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(name), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_TRUE(fs::is_empty(out));
  EXPECT_FALSE(fs::exists(home)) << "the input is checked before the install folder is made";
}

TEST_F(CliTest, AnOutputThatCannotBeWrittenFails) {
  test::writeFileBytes(dir / "file", "");
  // A path under a regular file cannot become a folder, so creating the output folder fails. Only
  // the start of the message is fixed, because the system's reason follows it.
  const test::ToolResult notFolder = cli({"publish", "hello.tv3", "--out", (dir / "file" / "sub").string()});
  EXPECT_EQ(notFolder.exitCode, 1);
  EXPECT_EQ(notFolder.err.rfind("vimbel-cli: Error: The output folder " + (dir / "file" / "sub").string() +
                                    " could not be created: ",
                                0),
            0u)
      << notFolder.err;
  // A folder already named hello.html blocks writing the page, and that gives a different message,
  // naming the file.
  fs::create_directory(out / "hello.html");
  const test::ToolResult blocked = cli({"publish", "hello.tv3", "--out", out.string(), "--kind", "html"});
  EXPECT_EQ(blocked.exitCode, 1);
  EXPECT_EQ(blocked.err, "vimbel-cli: Error: The file " + (out / "hello.html").string() + " could not be written.\n");
}

TEST_F(CliTest, UsageErrorsAreOneLineAndHelpGoesToStdout) {
  // Usage mistakes end with status 2 and exactly one line on standard error, pointing at the
  // general or per-command help. -o without a value is reported under its long name --out.
  const std::pair<std::vector<std::string>, std::string> errors[] = {
      {{}, "vimbel-cli: no command given; see vimbel-cli --help"},
      {{"frobnicate"}, "vimbel-cli: unknown command 'frobnicate'; see vimbel-cli --help"},
      {{"publish"}, "vimbel-cli: publish: expected MOVIEFILE; see vimbel-cli publish --help"},
      {{"publish", "a.tv3", "b.tv3"}, "vimbel-cli: publish: expected MOVIEFILE; see vimbel-cli publish --help"},
      {{"publish", "notes.txt"},
       "vimbel-cli: publish: notes.txt is not a .tv1, .tv2, .tv3 or .tvr movie file; see vimbel-cli publish --help"},
      {{"publish", "hello.tv3", "--kind", "gif"}, "vimbel-cli: publish: unknown kind 'gif'; see vimbel-cli publish --help"},
      {{"publish", "hello.tv3", "--out"}, "vimbel-cli: publish: option '--out' needs DIR; see vimbel-cli publish --help"},
      {{"publish", "hello.tv3", "-o"}, "vimbel-cli: publish: option '--out' needs DIR; see vimbel-cli publish --help"},
      {{"publish", "hello.tv3", "--colour", "red"},
       "vimbel-cli: publish: unknown option '--colour'; see vimbel-cli publish --help"},
      {{"publish", "hello.tv3", "--quiet=yes"},
       "vimbel-cli: publish: option '--quiet' takes no value; see vimbel-cli publish --help"},
      {{"preview"}, "vimbel-cli: preview: expected MOVIEFILE; see vimbel-cli preview --help"},
  };
  for (const auto& [args, line] : errors) {
    const test::ToolResult result = cli(args);
    EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(args);
    EXPECT_EQ(result.err, line + "\n");
    EXPECT_EQ(result.out, "");
  }
  // Help and version output go to standard output with status 0. Only their starts are checked, so
  // longer text may follow.
  const std::pair<std::vector<std::string>, std::string> helps[] = {
      {{"--help"}, "usage: vimbel-cli COMMAND"},
      {{"publish", "--help"}, "usage: vimbel-cli publish MOVIEFILE [-o|--out DIR] [--name NAME] [--kind KIND] [--web-player]\n"},
      {{"preview", "-h"}, "usage: vimbel-cli preview MOVIEFILE\n"},
      {{"--version"}, "vimbel-cli 0."},
  };
  for (const auto& [args, start] : helps) {
    const test::ToolResult result = cli(args);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(args);
    EXPECT_EQ(result.out.rfind(start, 0), 0u) << result.out;
    EXPECT_EQ(result.err, "");
  }
  // None of the usage or help runs writes into out or makes the install folder.
  EXPECT_TRUE(fs::is_empty(out));
  EXPECT_FALSE(fs::exists(home));
}

// -o, --opt=value, -- and -q do what users of command-line programs expect.
TEST_F(CliTest, OptionSpellingsAndQuiet) {
  // A copy named -dash.tv3 checks that -- ends option parsing, so a file name starting with a dash
  // is taken as the movie.
  fs::copy_file(dir / "hello.tv3", dir / "-dash.tv3");
  const struct {
    std::vector<std::string> args;
    std::string swf;
  } cases[] = {
      {{"publish", "-o", "o1", "hello.tv3"}, "o1/hello.swf"},
      {{"publish", "--out=o2", "--name=card", "hello.tv3"}, "o2/card.swf"},
      {{"publish", "-oo3", "--", "-dash.tv3"}, "o3/-dash.swf"},
  };
  // The expected paths are relative to the working folder, so they are joined to its canonical
  // form.
  const fs::path here = fs::canonical(dir.path());
  for (const auto& c : cases) {
    const test::ToolResult result = cli(c.args);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Only the first printed line, the SWF path, is compared.
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), (here / c.swf).string());
    EXPECT_EQ(result.err, "vimbel-cli: Notice: Publish Completed\n");
  }
  // -q drops the notices from standard error but still prints the written paths.
  const test::ToolResult quiet = cli({"publish", "-q", "hello.tv3", "--out", out.string()});
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, (out / "hello.swf").string() + "\n" + (out / "hello.html").string() + "\n");
}

// A missing --out folder is created; the page-builder file names it absolutely.
TEST_F(CliTest, OutputFolderIsCreatedAndNamedAbsolutely) {
  // made/deeper/ does not exist yet and ends in a slash; both folders are made.
  const test::ToolResult result = cli({"publish", "hello.tv3", "--out", "made/deeper/", "--kind", "pageloom"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const fs::path made = fs::canonical(dir.path()) / "made" / "deeper";
  EXPECT_TRUE(fs::is_regular_file(made / "hello.swf"));
  std::string doubled = made.string();
  // Each slash in the absolute folder path is doubled as the page-builder file writes it: /tmp/x
  // becomes //tmp//x, and the file then holds //tmp//x// with the final doubled slash.
  for (std::size_t at = 0; (at = doubled.find('/', at)) != std::string::npos; at += 2) doubled.insert(at, "/");
  EXPECT_NE(test::readFileBytes(made / "hello.plao").find("var swf_path=\"" + doubled + "//\";"),
            std::string::npos)
      << test::readFileBytes(made / "hello.plao");
}

// A missing or unwritable install folder stops the command before anything is written.
TEST_F(CliTest, ImproperInstallationStopsWithTheFolderNamed) {
  test::writeFileBytes(dir / "file", "");
  // A path under a regular file can never be made, so the install folder is unusable. runCli is
  // called directly to pass this home.
  const fs::path unusable = dir / "file" / "home";
  const test::ToolResult result =
      test::runCli(unusable, dir.path(), {"publish", "hello.tv3", "--out", (out / "new").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "vimbel-cli: Error: Improper installation, please re-install.  The install folder " +
                            unusable.string() +
                            " could not be created or given its files; set VIMBEL_HOME to a writable folder.\n");
  EXPECT_EQ(result.out, "");
  // The install check stops the run before the output folder out/new is made.
  EXPECT_TRUE(fs::is_empty(out));
}

// A picture that cannot be read is replaced as usual, but a script can tell.
TEST_F(CliTest, PublishingWithErrorsEndsWithStatusOne) {
  // A Banner movie whose only scene uses a picture background from a file that does not exist.
  Model model;
  MovieRecord* movie = model.createMovie("Banner Vimbel Movie");
  movie->width = 200;
  movie->height = 100;
  SceneRecord* scene = model.createScene("Banner Vimbel Scene 1");
  scene->movieName = movie->name;
  scene->duration = 1.0f;
  scene->backgroundKind = 1;
  scene->backgroundImageFile = (dir / "missing.jpg").string();
  scene->backgroundImageType = 1;
  ASSERT_TRUE(writeMovieFile(model, *movie, (dir / "pictured.tv2").string()));
  const test::ToolResult result = cli({"publish", "pictured.tv2", "--out", out.string(), "--kind", "swf"});
  // The SWF is still written and parses, and the notices come first. A final error line then makes
  // the status 1, so scripts can tell.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, (out / "pictured.swf").string() + "\n");
  EXPECT_EQ(result.err.rfind("vimbel-cli: Notice: Could not read the background image file", 0), 0u) << result.err;
  EXPECT_TRUE(result.err.ends_with(
      "vimbel-cli: Notice: Publish Completed\n"
      "vimbel-cli: Error: The movie was published with errors: see the messages above.\n"))
      << result.err;
  EXPECT_EQ(test::swfParse(out / "pictured.swf").exitCode, 0);
}

#ifdef VIMBEL_CLI_WITH_PLAYER
TEST_F(CliTest, InfoTellsWhatAMovieFileHolds) {
  // The picture list holds the scene's background path as written and the object's first look,
  // which names hello.tv3, so that file exists and is reported found. The quotes in the file name
  // test escaping in both outputs.
  Model model;
  MovieRecord* movie = model.createMovie("Banner Vimbel Movie");
  movie->width = 200;
  movie->height = 100;
  movie->frameRate = 10;
  for (const char* name : {"Banner Vimbel Scene 1", "Banner Vimbel Scene 2"}) {
    SceneRecord* scene = model.createScene(name);
    scene->movieName = movie->name;
    scene->duration = 1.5f;
    scene->transitionTime = 0.5f;
  }
  model.findScene("Banner Vimbel Scene 2")->backgroundKind = 1;
  model.findScene("Banner Vimbel Scene 2")->backgroundImageFile = "Resources/nowhere.jpg";
  ObjectRecord* object = model.createObject("Banner Vimbel Object 1");
  object->movieName = movie->name;
  object->sceneName = "Banner Vimbel Scene 1";
  object->looks[0].imageFile = (dir / "hello.tv3").string();
  ASSERT_TRUE(writeMovieFile(model, *movie, (dir / "two \"screens\".tv2").string()));

  const test::ToolResult text = cli({"info", "two \"screens\".tv2"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // Scenes of 1.5 seconds with 0.5-second transitions add to a length of 4, which at 10 frames a
  // second is 40 frames.
  EXPECT_EQ(text.out,
            "file: two \"screens\".tv2\nkind: Banner movie\nwidth: 200\nheight: 100\nframe rate: 10\n"
            "length: 4\nframes: 40\nobjects: 1\nscenes: 2\n"
            "  - name: Banner Vimbel Scene 1\n    duration: 1.5\n    transition: 0.5\n    overlay: no\n"
            "  - name: Banner Vimbel Scene 2\n    duration: 1.5\n    transition: 0.5\n    overlay: no\n"
            "pictures: 2\n"
            "  - path: Resources/nowhere.jpg\n    found: no\n"
            "  - path: " + (dir / "hello.tv3").string() + "\n    found: yes\n");
  const test::ToolResult json = cli({"info", "--json", "two \"screens\".tv2"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.out.rfind("{\"file\":\"two \\\"screens\\\".tv2\",\"kind\":\"Banner movie\",\"width\":200,", 0), 0u)
      << json.out;
  EXPECT_NE(json.out.find("\"pictures\":[{\"path\":\"Resources/nowhere.jpg\",\"found\":false},"), std::string::npos)
      << json.out;
  EXPECT_FALSE(fs::exists(home)) << "info writes nothing";
}

TEST_F(CliTest, InfoTellsWhatAnSwfFileHolds) {
  // info also reads a published SWF, giving header values and per-tag counts, and reports an SWF
  // cut after three bytes with status 1.
  ASSERT_EQ(cli({"publish", "hello.tv3", "-o", out.string(), "--kind", "swf"}).exitCode, 0);
  const test::ToolResult json = cli({"info", (out / "hello.swf").string(), "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_NE(json.out.find("\"kind\":\"SWF movie\",\"version\":4,\"width\":300,\"height\":80,\"frame rate\":12,"
                          "\"frames\":25,\"frames shown\":25,"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("{\"tag\":\"ShowFrame\",\"code\":1,\"count\":25}"), std::string::npos) << json.out;
  test::writeFileBytes(dir / "short.swf", "FWS");
  const test::ToolResult bad = cli({"info", "short.swf"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "vimbel-cli: Error: The SWF header is cut short.\n");
}
#endif

}  // namespace
}  // namespace vimbel
