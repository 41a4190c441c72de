/*
 * Helpers shared by the command-line tests. runCli starts the built vimbel-cli through env so that
 * it runs inside a chosen folder with VIMBEL_HOME set to a chosen install folder. writeEditorMovie
 * builds a one-scene movie in a Model and saves it with writeMovieFile. The CliTest constructor
 * makes the out folder and hello.tv3 in the test's temporary folder before any test body runs.
 */
#include "CliFixture.h"

#include "files/MovieFile.h"
#include "model/Model.h"

namespace vimbel::test {

namespace fs = std::filesystem;

ToolResult runCli(const fs::path& home, const fs::path& folder, const std::vector<std::string>& args) {
  // env's -C option changes into folder before starting VIMBEL_CLI, and the VIMBEL_HOME= word sets
  // that variable for the program alone, so the test process keeps its own folder and environment.
  std::vector<std::string> argv = {"/usr/bin/env", "-C", folder.string(), "VIMBEL_HOME=" + home.string(),
                                   VIMBEL_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  return runTool(argv);
}

void writeEditorMovie(const std::string& path, const std::string& movieName, int publishKind) {
  Model model;
  MovieRecord* movie = model.createMovie(movieName);
  movie->width = 300;
  movie->height = 80;
  movie->frameRate = 12;
  movie->publishKind = publishKind;
  SceneRecord* scene = model.createScene("Text Vimbel Scene 1");
  scene->movieName = movie->name;
  scene->duration = 2.0f;
  // ASSERT_TRUE in a helper returning void marks the test failed but only returns from this
  // function.
  ASSERT_TRUE(writeMovieFile(model, *movie, path));
}

CliTest::CliTest() {
  fs::create_directories(out);
  writeEditorMovie((dir / "hello.tv3").string(), "Text Vimbel Movie");
}

bool CliTest::holdsNothing(const fs::path& folder) {
  std::error_code error;
  // The error_code forms keep a missing folder from throwing: the iterator then equals end at
  // once, and the folder counts as holding nothing.
  for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
    if (!it->is_directory()) return false;
  return true;
}

}  // namespace vimbel::test
