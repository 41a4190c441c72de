#include "cli/PreviewCommand.h"

#include <filesystem>
#include <iostream>

#include "cli/CommandArguments.h"
#include "cli/CommandSession.h"
#include "cli/EditorMovie.h"
#include "cli/ExitStatus.h"
#include "preview/PathText.h"

namespace vimbel::cli {

namespace {

const char* const usage =
    "usage: vimbel-cli preview MOVIEFILE\n"
    "\n"
    "Does what an editor's Preview does, without the player window: compiles the movie\n"
    "into the install folder as the next preview file, writes preview.html beside it\n"
    "and, with autosave on, preview.tvr. Prints the paths; open the page in a browser.\n";

int usageError(const std::string& problem) {
  std::cerr << "vimbel-cli preview: " << problem << "\n\n" << usage;
  return exitUsage;
}

}  // namespace

int runPreviewCommand(const std::vector<std::string>& args) {
  std::string problem;
  const auto parsed = parseCommandArguments(args, {}, problem);
  if (!parsed) return usageError(problem);
  if (parsed->help) {
    std::cout << usage;
    return exitSuccess;
  }
  if (parsed->positional.size() != 1) return usageError("expected one MOVIEFILE");
  const std::string& moviePath = parsed->positional[0];
  const auto editorKind = editorKindOfMovieFile(moviePath);
  if (!editorKind) return usageError(moviePath + " is not a .tv1, .tv2, .tv3 or .tvr movie file");

  CommandSession session;
  // Without an install folder there is nowhere to put the preview files.
  if (session.settings.installDirectory.empty()) return exitFailure;
  MovieRecord* movie = loadEditorMovie(moviePath, *editorKind, session.model, session.random, session.ui);
  if (movie == nullptr) return exitFailure;

  const PreviewResult result = previewOrPublish(session.services(), previewType, movie->name, *editorKind);
  if (!result.allWritten) return exitFailure;
  for (const std::string& path : result.writtenFiles) std::cout << path << '\n';
  const std::string autosaved = joinPath(session.settings.installDirectory, "preview.tvr");
  if (session.settings.autosave == 1 && std::filesystem::exists(autosaved)) std::cout << autosaved << '\n';
  return exitSuccess;
}

}  // namespace vimbel::cli
