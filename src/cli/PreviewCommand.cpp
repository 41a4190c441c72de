/*
 * Implements the preview command, which compiles a movie file as the editor's Preview does. The
 * compile goes into the install folder, followed by preview.html and, with autosave on,
 * preview.tvr. The file name is checked first, then the movie is loaded, and only then is the
 * install folder opened. Every written path is printed.
 */
#include "cli/PreviewCommand.h"

#include <iostream>

#include "cli/CommandSession.h"
#include "cli/ExitStatus.h"

namespace vimbel::cli {

const CommandSpec previewCommand{
    "preview",
    "MOVIEFILE",
    "Does what an editor's Preview does, without the player window: compiles the movie\n"
    "into the install folder as the next preview file, writes preview.html beside it\n"
    "and, with autosave on, preview.tvr. Prints the paths; open the page in a browser.\n"
    "Exit status 1 when a file could not be written, the autosave included.\n"
    "\n"
    "  -q, --quiet   print errors only\n",
    {},
    runPreviewCommand};

int runPreviewCommand(const std::vector<std::string>& args) {
  const CommandArguments parsed = parseCommandArguments(previewCommand, args, std::cout, std::cerr);
  if (parsed.finished) return *parsed.finished;
  const std::string& moviePath = parsed.operands[0];
  // A file of another kind is a usage error with status 2, before anything is read.
  if (!isMovieFileName(moviePath))
    return usageError(previewCommand, moviePath + " is not a .tv1, .tv2, .tv3 or .tvr movie file", std::cerr);

  CommandSession session(parsed.quiet);
  const EditorMovie loaded = session.loadMovie(moviePath);
  if (loaded.movie == nullptr || !session.openInstallFolder()) return exitFailure;

  const PreviewResult result =
      previewOrPublish(session.services(), previewType, loaded.movie->name, loaded.editorKind);
  if (!result.allWritten) return exitFailure;
  for (const std::string& path : result.writtenFiles) std::cout << path << '\n';
  if (result.autosavedFile) std::cout << *result.autosavedFile << '\n';
  // With autosave on, a missing autosave file fails the command even though the other files were
  // written and printed.
  return session.settings.autosave == 1 && !result.autosavedFile ? exitFailure : exitSuccess;
}

}  // namespace vimbel::cli
