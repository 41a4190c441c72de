#pragma once
// vimbel-cli export MOVIE_OR_SWF (--png DIR [--frames LIST] [--png-level N] |
// --gif FILE.gif [--shared-palette] | --video FILE.webm|FILE.mp4)

#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vimbel::cli {

extern const CommandSpec exportCommand;

// args: the words after "export". Returns the exit status.
int runExportCommand(const std::vector<std::string>& args);
// The same, printing to the given streams.
int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vimbel::cli
