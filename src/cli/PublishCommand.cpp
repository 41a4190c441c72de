#include "cli/PublishCommand.h"

#include <filesystem>
#include <iostream>

#include "app/InstallFolder.h"
#include "app/WebPlayerFolder.h"
#include "cli/CommandArguments.h"
#include "cli/CommandSession.h"
#include "cli/EditorMovie.h"
#include "cli/ExitStatus.h"
#include "preview/PathText.h"
#include "preview/PublishDialog.h"

namespace vimbel::cli {

namespace {

const char* const usage =
    "usage: vimbel-cli publish MOVIEFILE [--out DIR] [--name NAME] [--kind swf|html|pageloom]\n"
    "                          [--web-player]\n"
    "\n"
    "Loads a movie file (.tv1 Animation, .tv2 Banner, .tv3 Text, .tvr autosave as Text),\n"
    "compiles it as its editor does and writes NAME.swf and, by kind, NAME.html or\n"
    "NAME.plao into DIR. Prints the paths written.\n"
    "\n"
    "  --out DIR     folder to write into (default: the current folder)\n"
    "  --name NAME   base name of the files (default: the movie file's base name)\n"
    "  --kind KIND   swf, html or pageloom (default: the movie's own publish kind)\n"
    "  --web-player  with html: copy the installed web player into DIR/web-player and\n"
    "                load it from the page, so that today's browsers play the movie\n";

std::optional<int> publishKindNamed(const std::string& name) {
  if (name == "swf") return 0;
  if (name == "html") return 1;
  if (name == "pageloom") return 2;
  return std::nullopt;
}

int usageError(const std::string& problem) {
  std::cerr << "vimbel-cli publish: " << problem << "\n\n" << usage;
  return exitUsage;
}

}  // namespace

int runPublishCommand(const std::vector<std::string>& args) {
  std::vector<std::string> words = args;
  const bool webPlayer = takeFlag(words, "--web-player");
  std::string problem;
  const auto parsed = parseCommandArguments(words, {"--out", "--name", "--kind"}, problem);
  if (!parsed) return usageError(problem);
  if (parsed->help) {
    std::cout << usage;
    return exitSuccess;
  }
  if (parsed->positional.size() != 1) return usageError("expected one MOVIEFILE");
  const std::string& moviePath = parsed->positional[0];
  const auto editorKind = editorKindOfMovieFile(moviePath);
  if (!editorKind) return usageError(moviePath + " is not a .tv1, .tv2, .tv3 or .tvr movie file");
  std::optional<int> kind;
  if (const auto kindName = parsed->option("--kind")) {
    kind = publishKindNamed(*kindName);
    if (!kind) return usageError("unknown kind '" + *kindName + "'");
  }

  CommandSession session;
  if (webPlayer) {
    session.settings.includeWebPlayer = true;
    const auto folder = findWebPlayerFolder(InstallEnvironment::ofProcess());
    session.settings.webPlayerFolder = folder ? folder->string() : "";
  }
  MovieRecord* movie = loadEditorMovie(moviePath, *editorKind, session.model, session.random, session.ui);
  if (movie == nullptr) return exitFailure;

  PreviewResult result;
  auto dialog = PublishDialog::open(
      session.model, session.settings, session.ui,
      [&](int type, const std::string& movieName, int kindCode) {
        result = previewOrPublish(session.services(), type, movieName, kindCode);
        return result.allWritten;
      },
      movie->name, *editorKind);
  dialog->fields.publishName =
      parsed->option("--name").value_or(withoutExtension(fileNamePart(moviePath)));
  dialog->fields.publishFolder =
      parsed->option("--out").value_or(std::filesystem::current_path().string());
  if (kind) dialog->fields.publishKind = *kind;
  if (!dialog->publish()) return exitFailure;
  for (const std::string& path : result.writtenFiles) std::cout << path << '\n';
  return exitSuccess;
}

}  // namespace vimbel::cli
