/*
 * Implements the info command, which reports on a movie file or an SWF file as indented text or,
 * with --json, as one JSON object. The file name decides which reader runs. Both give an
 * InfoReport that is printed to stdout, and failures end with status 1.
 */
#include "cli/InfoCommand.h"

#include <iostream>

#include "app/StderrUi.h"
#include "cli/ExitStatus.h"
#include "cli/MovieFileInfo.h"
#include "cli/SwfFileInfo.h"
#include "files/EditorMovieFile.h"

namespace vimbel::cli {

const CommandSpec infoCommand{
    "info",
    "FILE",
    "Tells what a file holds. A movie file (.tv1, .tv2, .tv3, .tvr): the editor that\n"
    "made it, its size, frame rate, length, scenes and objects, and the pictures it\n"
    "names with whether each is found. Any other file is read as an SWF movie: its\n"
    "header, the frames it shows and how many tags of each kind it holds.\n"
    "\n"
    "  --json        one JSON object, for scripts\n"
    "  -q, --quiet   print errors only\n",
    {{"--json"}},
    runInfoCommand};

int runInfoCommand(const std::vector<std::string>& args) {
  const CommandArguments parsed = parseCommandArguments(infoCommand, args, std::cout, std::cerr);
  if (parsed.finished) return *parsed.finished;
  const std::string& path = parsed.operands[0];
  StderrUi ui(std::cerr, messagePrefix);
  ui.setQuiet(parsed.quiet);
  std::optional<InfoReport> report;
  if (isMovieFileName(path)) {
    // The movie reader tells its own errors through ui.
    report = movieFileInfo(path, ui);
  } else {
    std::string error;
    report = swfFileInfo(path, error);
    // The SWF reader only hands back the error text, so it is told here.
    if (!report) ui.error(error, "Error");
  }
  if (!report) return exitFailure;
  // JSON is one line without a newline of its own, while the text form already ends each line with
  // one.
  std::cout << (parsed.option("--json") ? report->json() + "\n" : report->text());
  return exitSuccess;
}

}  // namespace vimbel::cli
