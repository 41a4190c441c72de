/*
 * Implements the publish command by driving PublishDialog as a user would: the movie is loaded,
 * the dialog's fields are filled from the options, and publish() runs. The kind name and the movie
 * file name are checked before loading. After that the install folder, then the output folder are
 * made ready. The callback given to the dialog runs the compile and keeps its result, and it notes
 * whether any message was told. A publish that wrote its files but told problems still prints the
 * paths and exits with status 1.
 */
#include "cli/PublishCommand.h"

#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/InstallFolder.h"
#include "app/WebPlayerFolder.h"
#include "cli/CommandSession.h"
#include "cli/ExitStatus.h"
#include "platform/PathText.h"
#include "preview/PublishDialog.h"

namespace vimbel::cli {

namespace fs = std::filesystem;

const CommandSpec publishCommand{
    "publish",
    "MOVIEFILE",
    "Loads a movie file (.tv1, .tv2, .tv3 or the autosave's .tvr) as the editor that\n"
    "made it opens it, compiles it and writes NAME.swf and, by kind, NAME.html or\n"
    "NAME.plao into DIR. Prints the paths written. Exit status 1 when the movie\n"
    "cannot be read or a file not written, and when it was published with errors\n"
    "(a picture or font that could not be used: the files are written all the same).\n"
    "\n"
    "  -o, --out DIR   folder to write into, created when missing (default: the current folder)\n"
    "  --name NAME     base name of the files (default: the movie file's base name)\n"
    "  --kind KIND     swf, html or pageloom (default: the movie's own publish kind)\n"
    "  --web-player    with html: copy the installed web player into DIR/web-player and\n"
    "                  load it from the page, so that today's browsers play the movie\n"
    "  -q, --quiet     print errors only\n",
    {{"--out", 'o', "DIR"}, {"--name", 0, "NAME"}, {"--kind", 0, "KIND"}, {"--web-player"}},
    runPublishCommand};

namespace {

std::optional<int> publishKindNamed(const std::string& name) {
  // The codes go straight into the dialog's publish kind field: 0 swf, 1 html, 2 pageloom.
  if (name == "swf") return 0;
  if (name == "html") return 1;
  if (name == "pageloom") return 2;
  return std::nullopt;
}

// The output folder as an absolute path, created as mkdir -p does; nothing,
// with the reason told, when it cannot be.
std::optional<std::string> outputFolder(const std::string& given, Ui& ui) {
  // A relative folder is made absolute against the current folder and tidied: "out/../x" becomes
  // the current folder's "x".
  const fs::path folder = fs::absolute(given).lexically_normal();
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories reports no error when the path already exists, so an existing path that is
  // not a directory is caught here.
  if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (error) {
    ui.error("The output folder " + folder.string() + " could not be created: " + error.message() + ".");
    return std::nullopt;
  }
  return withoutTrailingSeparators(folder.string());
}

}  // namespace

int runPublishCommand(const std::vector<std::string>& args) {
  const CommandArguments parsed = parseCommandArguments(publishCommand, args, std::cout, std::cerr);
  if (parsed.finished) return *parsed.finished;
  const std::string& moviePath = parsed.operands[0];
  if (!isMovieFileName(moviePath))
    return usageError(publishCommand, moviePath + " is not a .tv1, .tv2, .tv3 or .tvr movie file", std::cerr);
  std::optional<int> kind;
  if (const auto kindName = parsed.option("--kind")) {
    kind = publishKindNamed(*kindName);
    // An unknown kind is refused before the movie is loaded or anything is created.
    if (!kind) return usageError(publishCommand, "unknown kind '" + *kindName + "'", std::cerr);
  }

  CommandSession session(parsed.quiet);
  const EditorMovie loaded = session.loadMovie(moviePath);
  if (loaded.movie == nullptr || !session.openInstallFolder()) return exitFailure;
  // The output folder is created only after the movie loaded and the install folder opened, so a
  // refused movie leaves no empty folder.
  const auto folder = outputFolder(parsed.option("--out").value_or("."), session.ui);
  if (!folder) return exitFailure;
  if (parsed.option("--web-player")) {
    session.settings.includeWebPlayer = true;
    const auto webPlayer = findWebPlayerFolder(InstallEnvironment::ofProcess());
    // An empty folder path is stored when no installed web player is found.
    session.settings.webPlayerFolder = webPlayer ? webPlayer->string() : "";
  }

  PreviewResult result;
  bool toldProblems = false;
  auto dialog = PublishDialog::open(
      session.model, session.settings, session.ui,
      [&](int type, const std::string& movieName, int kindCode) {
        // Any message told during the compile counts as a problem, even though the files were
        // still written.
        const int messagesBefore = session.ui.messageCount();
        result = previewOrPublish(session.services(), type, movieName, kindCode);
        toldProblems = session.ui.messageCount() != messagesBefore;
        // The result is kept through the reference capture, so its paths can be printed after
        // publish() returns.
        return result.allWritten;
      },
      loaded.movie->name, loaded.editorKind);
  // By default the base name comes from the movie file, without its folder and extension:
  // "a/b/show.tv2" gives "show".
  dialog->fields.publishName = parsed.option("--name").value_or(withoutExtension(fileNamePart(moviePath)));
  dialog->fields.publishFolder = *folder;
  // Without --kind, the movie's own publish kind, as the dialog loaded it, is kept.
  if (kind) dialog->fields.publishKind = *kind;
  if (!dialog->publish()) return exitFailure;
  for (const std::string& path : result.writtenFiles) std::cout << path << '\n';
  // The paths are printed first, so a script still learns what was written before the failure
  // status.
  if (toldProblems) {
    session.ui.error("The movie was published with errors: see the messages above.", "Error");
    return exitFailure;
  }
  return exitSuccess;
}

}  // namespace vimbel::cli
