/*
 * Gives each movie command one model, settings, a random source and an error channel on stderr
 * that share one quiet flag. Callers load the movie through loadMovie first and call
 * openInstallFolder only after that succeeds. Then they hand services() to the compile.
 */
#include "cli/CommandSession.h"

#include <iostream>

#include "app/InstallFolder.h"
#include "cli/CommandLine.h"

namespace vimbel::cli {

CommandSession::CommandSession(bool quiet) : ui(std::cerr, messagePrefix) { ui.setQuiet(quiet); }

EditorMovie CommandSession::loadMovie(const std::string& path) {
  return loadEditorMovie(path, DamagedMovieFile::refuse, model, random, ui);
}

bool CommandSession::openInstallFolder() {
  const InstallEnvironment environment = InstallEnvironment::ofProcess();
  const auto folder = findInstallDirectory(environment);
  // Two messages: one when a folder path is known but cannot be made ready, and another when no
  // path can be formed at all.
  if (!folder) {
    // Nobody is there to answer the program's "Exit?", so the command stops.
    const auto where = installFolderPath(environment);
    ui.error("Improper installation, please re-install.  " +
             (where ? "The install folder " + where->string() +
                          " could not be created or given its files; set VIMBEL_HOME to a writable folder."
                    : std::string("There is no install folder: set VIMBEL_HOME (or HOME).")),
             "Error");
    return false;
  }
  // Settings start only from a found folder, so a failed lookup leaves them untouched.
  startSettings(settings, model, folder->string());
  return true;
}

}  // namespace vimbel::cli
